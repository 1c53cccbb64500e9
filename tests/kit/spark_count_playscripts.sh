#!/usr/bin/env bash
# A cosmetic change must never move gameplay: with one more spark at every touch, every level's
# solving playscript still passes (effects draw from a random stream of their own).
#   spark_count_playscripts.sh KEYHOLE SOURCE_DIR
set -euo pipefail
keyhole=$1
src=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$src/data" "$scratch/data"
template="$scratch/data/templates/LevelFurniture.scene"
grep -q 'ParticleBurst { preset "spark" }' "$template"
sed -i 's/ParticleBurst { preset "spark" }/ParticleBurst { preset "spark"; count 9 }/' "$template"
failed=0
for script in "$src"/game/levels/Level*/Level[0-9][0-9][0-9].play; do
  if ! KH_DATA_DIR="$scratch/data" "$keyhole" --play "$script" >/dev/null 2>"$scratch/err"; then
    echo "with 9 sparks: $script fails: $(cat "$scratch/err")"
    failed=1
  fi
done
exit $failed
