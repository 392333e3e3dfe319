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
number=""
for _ in $(seq 400); do
  if grep -q . "$tmp/display" 2>/dev/null && [ "$(tail -c 1 "$tmp/display" | od -An -c | tr -d ' ')" = '\n' ]; then
    number=$(head -n 1 "$tmp/display")
    [ -S "/tmp/.X11-unix/X$number" ] && break
  fi
  sleep 0.05
done
if [ -z "$number" ] || [ ! -S "/tmp/.X11-unix/X$number" ]; then
  echo "own_display: Xvfb did not start" >&2
  cat "$tmp/log" >&2
  kill "$server" 2>/dev/null
  rm -rf "$tmp"
  exit 1
fi
# A moment more: the socket can show before the server takes clients.
sleep 0.1
export DISPLAY=":$number"
flock -u 4
exec 4>&-
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$tmp"
exit "$status"
