#!/bin/sh
# SPDX-License-Identifier: MIT
# What Orca, the screen reader, says of the running program: keys are
# pressed with xdotool as a user presses them, and what Orca spoke is read
# from its debug log. Typing an amount speaks its result, a precision chosen
# by its key or by the menu speaks the precision with the new result,
# opening the rounding menu speaks its heading, and the review of the about
# window reads each of its texts as a line of its own. Speech goes through
# speech-dispatcher to espeak-ng, which write to ALSA's null device; Orca,
# speech-dispatcher and their settings live in a temporary directory, and
# nothing is left running; BREVINA_KEEP_ORCA_LOG=FILE keeps a copy of Orca's
# log. Runs under with_window_manager.sh:
#   with_window_manager.sh screen_reader_speech.sh BREVINA
set -eu
program=$1

work=$(mktemp -d)
started=""
stop_all() {
    for pid in $started; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $started; do
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "${BREVINA_KEEP_ORCA_LOG:-}" ] && [ -e "$work/orca.log" ]; then
        cp "$work/orca.log" "$BREVINA_KEEP_ORCA_LOG"
    fi
    rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 1' INT TERM

fail() {
    echo "screen_reader_speech.sh: $*" >&2
    echo "--- what Orca said last:" >&2
    spoken | tail -n 12 >&2 || true
    echo "--- Orca, speech-dispatcher:" >&2
    tail -n 12 "$work/orca.out" "$work/speech-dispatcher.out" >&2 || true
    exit 1
}

# A home of its own, so that no setting of the user's is read or written.
mkdir -p "$work/home" "$work/runtime" "$work/orca" "$work/speech/modules"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" GSETTINGS_BACKEND=memory

# Speech synthesised by espeak-ng and played on ALSA's null device; no
# client may start a speech-dispatcher of its own.
cat >"$work/speech/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "sk"
DisableAutoSpawn
EOF
: >"$work/speech/modules/espeak-ng.conf"
speech-dispatcher --run-single --timeout 0 --log-level 2 --config-dir "$work/speech" \
    --communication-method unix_socket --socket-path "$work/speech.sock" --log-dir "$work" \
    --pid-file "$work/speech-dispatcher.pid" >"$work/speech-dispatcher.out" 2>&1 &
started="$!"
export SPEECHD_ADDRESS="unix_socket:$work/speech.sock"

# Waits up to thirty seconds for a condition, or fails naming what it waited
# for.
wait_until() {
    what=$1
    shift
    tenths=0
    until "$@"; do
        [ "$tenths" -lt 300 ] || fail "$what"
        sleep 0.1
        tenths=$((tenths + 1))
    done
}
wait_until "speech-dispatcher did not open its socket" test -S "$work/speech.sock"

# Orca with its ordinary settings, speaking through speech-dispatcher. Its
# debug log is written line by line, so that it can be read as it grows.
cat >"$work/orca/user-settings.conf" <<EOF
{"general": {"enableSpeech": true, "speechServerFactory": "speechdispatcherfactory",
             "keyboardLayout": 1, "enableTutorialMessages": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
EOF
echo 'import orca.debug; orca.debug.debugFile.reconfigure(line_buffering=True)' >"$work/orca/orca-customizations.py"
log="$work/orca.log"
orca --user-prefs "$work/orca" --debug-file "$log" >"$work/orca.out" 2>&1 &
started="$! $started"

# Everything Orca spoke, one utterance a line.
spoken() { sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' *[[{].*/\1/p" "$log" 2>/dev/null; }
# The number of utterances so far, and whether one of those after the
# first `$2` is `$1`.
utterances() { spoken | wc -l; }
spoken_since() { spoken | tail -n +"$(($2 + 1))" | grep -qxF "$1"; }
spoken_more_than() { [ "$(utterances)" -gt "$1" ]; }
# Waits for Orca to say the sentence after the utterance numbered `$2`.
wait_for_speech() {
    wait_until "Orca did not say \"$1\" $3" spoken_since "$1" "$2"
}
wait_for_speech 'Screen reader on.' 0 'as it started'

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
started="$! $started"
wait_for_speech 'Sk text.' 0 'when the focus came to the crown field'

said=$(utterances)
xdotool type 100
wait_for_speech 'notification Výsledok: 3,32 €.' "$said" 'after "100" was typed'

said=$(utterances)
xdotool key ctrl+3
wait_for_speech 'notification Zaokrúhľuje sa na 3 desatinné miesta. Výsledok: 3,319 €.' "$said" 'after Ctrl+3'

# Alt+R, whose Alt press Qt delivers only after the screen reader has seen
# it, when the shortcut has already opened the menu: the menu stays open
# and takes the 4.
said=$(utterances)
xdotool key alt+r
wait_for_speech 'notification Otvorila sa ponuka Zaokrúhliť na: 3 desatinné miesta.' "$said" \
    'when the rounding menu opened'
said=$(utterances)
xdotool key 4
wait_for_speech 'notification Zaokrúhľuje sa na 4 desatinné miesta. Výsledok: 3,3194 €.' "$said" \
    'after 4 was chosen in the menu'

# The about window, reviewed line by line from its top: Insert+KP_7 goes to
# the top, KP_9 to the next line, as Orca's desktop layout has them.
said=$(utterances)
xdotool key F1
wait_for_speech 'O programe... frame.' "$said" 'when the about window opened'
said=$(utterances)
xdotool key Insert+KP_Home
wait_until "Orca's review did not start" spoken_more_than "$said"
# Line by line down to the instructions, the window's last text.
lines=1
until spoken | tail -n 1 | grep -q '^Sumu napíšte do poľa Sk alebo Euro'; do
    [ "$lines" -lt 20 ] || fail "Orca's review did not come to the instructions: $(spoken | tail -n "$lines")"
    said=$(utterances)
    xdotool key KP_Page_Up
    wait_until "Orca's review did not read line $((lines + 1)): $(spoken | tail -n "$lines")" spoken_more_than "$said"
    lines=$((lines + 1))
done
review=$(spoken | tail -n "$lines")
for line in 'KORUNY NA EURÁ RÝCHLO A PRESNE' \
    'Ďalšie praktické programy pre domácnosť aj kanceláriu si môžete stiahnuť na .*' \
    'Brevina [0-9.]* – prevodník korún na eurá od výrobcu Brevina' \
    'Program prepočítava slovenské koruny na eurá a späť .* voľne šíriť\.' \
    'Výrobca:' 'Brevina vývoj a predaj softvéru .*' \
    'Upozornenie:' 'Výrobca nezodpovedá za škody vzniknuté inštaláciou alebo používaním programu\.' \
    'Použitie programu:' 'Sumu napíšte do poľa Sk alebo Euro\. .* počet desatinných miest\.'; do
    echo "$review" | grep -qx "$line" || fail "the about window's review has no line \"$line\": $review"
done
echo "screen_reader_speech.sh: Orca spoke the results, the precisions, the menu and the about window"
