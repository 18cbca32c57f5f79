# What the panel looks like on the screen: the fill of each button's look
# (normal, under the pointer, held down, latched), the texture cell of each
# look scaled into the texture button, frames one pixel wide at the buttons'
# edges, and the Japanese caption of the label inside the label's rectangle.

e2e_launch_target "$(e2e_log_path qb-target)"
# The pointer away from the panel before it appears, over the bare desktop.
xdotool mousemove 900 100
e2e_launch_panel "$e2e_panels/e2e.pnl" "$(e2e_log_path qb-panel-host)"

# Screen rectangles (panel at 100,500): the framed buttons' left edges, all
# 60 x 40 at y 510; the texture button; the label.
framedLefts=(110 180 250 320)
buttonTop=510 buttonBottom=549 middleY=530
push="140 530" shot="210 530" toggle="280 530" texture="420 530"
red="200 0 0" green="0 200 0" blue="0 0 200" yellow="200 200 0"
white="255 255 255" black="0 0 0"
tolerance=8

e2e_expect_pixels "every button is drawn in its normal look" $tolerance \
  "$push $red" "$shot $red" "$toggle $red" "350 530 $red" "$texture 255 0 255"
normal=$e2e_last_shot

# Along the middle of each edge: background outside, frame on the edge, fill inside.
frames=()
for left in "${framedLefts[@]}"; do
  right=$((left + 59)) middleX=$((left + 30))
  frames+=("$((left - 1)) $middleY $white" "$left $middleY $black" "$((left + 1)) $middleY $red")
  frames+=("$((right + 1)) $middleY $white" "$right $middleY $black" "$((right - 1)) $middleY $red")
  frames+=("$middleX $((buttonTop - 1)) $white" "$middleX $buttonTop $black" "$middleX $((buttonTop + 1)) $red")
  frames+=("$middleX $((buttonBottom + 1)) $white" "$middleX $buttonBottom $black" "$middleX $((buttonBottom - 1)) $red")
done
e2e_check_pixels "button frames are one pixel wide, at the buttons' outermost pixels" "$normal" $tolerance \
  "${frames[@]}"

# The label is 200 x 34 at 110,560; its caption, centred, is about 84 x 14.
darkCaption=$(e2e_dark_pixels "$normal" 140 563 140 28)
if [ "$darkCaption" -ge 100 ]; then
  e2e_ok "the caption is drawn in the middle of the label"
else
  e2e_fail "the caption is drawn in the middle of the label" "$darkCaption dark pixels there in $normal"
fi
# Label margins, then the background around the label.
clear=("110 560 30 34" "280 560 30 34" "140 560 140 3" "140 591 140 3"
  "100 550 400 10" "100 594 400 6" "100 560 10 34" "310 560 190 34")
dark=""
for area in "${clear[@]}"; do
  count=$(e2e_dark_pixels "$normal" $area)
  [ "$count" -eq 0 ] || dark+="$count dark pixels in $area; "
done
e2e_check_equal "nothing is drawn beside the caption" "" "$dark"

xdotool mousemove $push
e2e_expect_pixels "the button under the pointer turns to its over look" $tolerance \
  "$push $green" "$shot $red" "$texture 255 0 255"
xdotool mousemove $texture
e2e_expect_pixels "the texture button under the pointer shows its over cell" $tolerance \
  "$texture 0 255 255" "$push $red"

xdotool mousedown 1
e2e_expect_pixels "the held texture button shows its push cell" $tolerance "$texture 255 128 0"
xdotool mouseup 1
xdotool mousemove $shot mousedown 1
e2e_expect_pixels "a held button turns to its push look" $tolerance "$shot $blue" "$texture 255 0 255"
xdotool mouseup 1
e2e_expect_pixels "a released button turns back to its over look" $tolerance "$shot $green"

# Both taps with the pointer on the panel: Wine takes the key state from the
# X server again when the pointer enters a window, and forgets the latched key.
xdotool mousemove $toggle click 1
e2e_expect_pixels "a latched toggle button shows its toggle look, under the pointer too" $tolerance \
  "$toggle $yellow" "$shot $red"
xdotool click 1
e2e_expect_pixels "unlatched, it turns back to its over look" $tolerance "$toggle $green"
