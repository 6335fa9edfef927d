#!/usr/bin/env bash
# Fails when an include runs against the folders' directions:
#  1. rules (src/<folder>/*, outside scene/ and platform/qt/) never include
#     presentation (*/scene/*, platform/qt/*);
#  2. the rules of core (src/core/*) include only core/ and the device
#     interfaces of platform/;
#  3. a screen (src/<folder>/scene/*) reaches another folder's screens only
#     through that folder's seams and events: of another folder's scene/ it
#     includes only core/scene/ and the shared scene kit listed below;
#  4. the members of core's records (Main, GameData and its nested records)
#     are defined in core: a rule of another folder is that folder's own
#     function, declared in its own header.
# The app (src/app), which puts everything together, may include anything.
set -euo pipefail
src="$(cd "$(dirname "$0")/../../src" && pwd)"
cd "$src"

# Scene pieces shared by every screen rather than screens of their own: the
# popup kit with the one-line tips and the shared confirmation and
# now-or-later popups, the reward buttons of the video and crystal bonuses,
# the start-up sequence popups register with, the floating amounts, the
# particle effects, the progress bar, the upgrade button of plant rows and
# offers, the panel's rows and scroll view, and the list's art.
kit=(
  events/scene/Popup.h events/scene/PopupKit.h events/scene/AndroidBackButtonHandler.h
  events/scene/TipPopup.h events/scene/ConfirmationPopup.h events/scene/NowLaterPopup.h
  events/scene/RewardButton.h events/scene/CollectRewardButton.h events/scene/CollectCrystalButton.h
  events/scene/Popup_Base.h economy/scene/ProgressBar.h
  economy/scene/Plus.h garden/scene/PlantEffects.h garden/scene/UpgradeButton.h
  menus/scene/ListArt.h menus/scene/CheckButton.h menus/scene/ScrollView.h
)

fail=0
report() {
  echo "$1: $2" >&2
  fail=1
}

while IFS= read -r file; do
  folder="${file%%/*}"
  [[ "$folder" == app ]] && continue
  scene=0
  [[ "$file" == */scene/* || "$file" == platform/qt/* ]] && scene=1
  while IFS= read -r inc; do
    target="${inc%%/*}"
    if (( scene == 0 )); then
      if [[ "$inc" == */scene/* || "$inc" == platform/qt/* ]]; then
        report "$file" "rules include presentation ($inc)"
      fi
      if [[ "$folder" == core && "$target" != core && "$target" != platform ]]; then
        report "$file" "core includes another subsystem ($inc)"
      fi
    elif [[ "$file" == */scene/* && "$inc" == */scene/* && "$target" != "$folder" && "$target" != core ]]; then
      allowed=0
      for k in "${kit[@]}"; do [[ "$inc" == "$k" ]] && allowed=1; done
      (( allowed )) || report "$file" "reaches another folder's screen ($inc): use its seams"
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

core_record='(Main|GameData|GameData_[A-Za-z]+|PlantData|DecorationData|Vector3)'
while IFS= read -r file; do
  # The publisher's own GameData (namespace Ruq) is not core's.
  grep -qE '^namespace (verdelle::)?Ruq' "$file" && continue
  while IFS= read -r record; do
    report "$file" "defines a member of core's $record: declare it in this folder"
  done < <(grep -oE "^[A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&]$core_record::~?[A-Za-z_]+\(" "$file" |
             sed -E "s/.*[ *&]$core_record::.*/\1/" | sort -u)
done < <(find . -name '*.cpp' -not -path './core/*' -not -path './app/*' | sed 's|^\./||' | sort)

(( fail == 0 )) || exit 1
echo "include directions hold"
