#!/usr/bin/env bash
# Assembles the run-time data tree: hand-written files from data/, pictures
# from the art generator, sounds from the synthesiser, fonts from Debian.
# usage: build_data.sh SOURCE_DIR TREE CACHE CONVERT_TOOL
set -euo pipefail
src=$1 tree=$2 cache=$3 convert_tool=$4
python=${PYTHON3:-python3}

mkdir -p "$tree" "$cache" "$tree/Save" "$tree/bin"

# Hand-written text files, as they stand in data/ (Save/ is the player's).
if [ -d "$src/data" ]; then
  (cd "$src/data" && find . -type f ! -path './Save/*' -print0) |
    while IFS= read -r -d '' f; do
      mkdir -p "$tree/$(dirname "$f")"
      cp -p "$src/data/$f" "$tree/$f"
    done
fi

# Fonts under the names the game opens.
font() { # debian_file tree_path
  local from=$1 to=$tree/$2
  if [ ! -f "$from" ]; then
    echo "build_data: missing font $from (install its Debian package)" >&2
    exit 1
  fi
  mkdir -p "$(dirname "$to")"
  cmp -s "$from" "$to" || cp "$from" "$to"
}
font /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf Fonts/Cartoon_Regular.ttf
font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf Fonts/roboclone.ttf
font /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf Dialogues/Polices/Mom.ttf
font /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf Dialogues/Polices/Texte.ttf
font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf Dialogues/Polices/Clair.ttf

if [ -f "$src/tools/art/make_art.py" ]; then
  "$python" "$src/tools/art/make_art.py" --out "$tree" --cache "$cache/art" --convert-tool "$convert_tool"
fi
if [ -f "$src/tools/sound/make_sounds.py" ]; then
  "$python" "$src/tools/sound/make_sounds.py" --out "$tree" --cache "$cache/sound"
fi
