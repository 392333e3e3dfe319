#!/usr/bin/env bash
# Runs a command under an X server of its own: parallel tests that all push
# full-screen frames would starve one shared server.
set -u
tmp=$(mktemp -d)
# Servers starting at the same moment can trip over one display number:
# start them one at a time.
exec 4>"${TMPDIR:-/tmp}/kaleidra-own-display.lock"
flock 4
# -noreset: by default Xvfb resets itself whenever its last client leaves, and
# a connection opened during that reset makes the media library abort or wait
# for ever on its window.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/log" &
server=$!
# The server writes its display number, with a line end, once it listens.
# On a machine whose every core runs tests it can take many seconds to get
# there (it compiles its keymap with a program of its own): wait on the clock,
# long enough that only a server that cannot start fails the test.
number=""
started=$SECONDS
deadline=$((SECONDS + 120))
while [ "$SECONDS" -lt "$deadline" ]; do
  if grep -q . "$tmp/display" 2>/dev/null && [ "$(tail -c 1 "$tmp/display" | od -An -c | tr -d ' ')" = '\n' ]; then
    number=$(head -n 1 "$tmp/display")
    break
  fi
  sleep 0.05
done
if [ -z "$number" ]; then
  echo "own_display: Xvfb did not start" >&2
  cat "$tmp/log" >&2
  kill "$server" 2>/dev/null
  rm -rf "$tmp"
  exit 1
fi
if [ $((SECONDS - started)) -ge 10 ]; then
  echo "own_display: Xvfb took $((SECONDS - started)) s to start" >&2
fi
# A moment more before the first client, as the server settles.
sleep 0.1
export DISPLAY=":$number"
flock -u 4
exec 4>&-
"$@"
status=$?
# A server going away removes its socket file late: one starting meanwhile on
# the number just freed would lose its own. Stop them under the same lock.
exec 4>"${TMPDIR:-/tmp}/kaleidra-own-display.lock"
flock 4
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
flock -u 4
exec 4>&-
rm -rf "$tmp"
exit "$status"
