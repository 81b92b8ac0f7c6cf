# shellcheck shell=bash
# A private X screen for the checks and benchmarks that need a real display. Source this file,
# then call virtual_screen_start, which starts Xvfb on a free display, waits until it takes
# connections, and exports DISPLAY and QT_QPA_PLATFORM=xcb (over any inherited value, so a
# program started afterwards uses this screen and not offscreen). virtual_screen_stop ends it;
# call it from the caller's EXIT trap. scripts/virtual-screen wraps one command in the two.

# Large enough for the main window, its dialogs and message boxes; every caller uses this size,
# so timings and screenshots are comparable between them.
virtual_screen_size=1024x768x24
virtual_screen_pid=''
virtual_screen_dir=''

# Starts the screen. On failure prints what Xvfb said and returns 1 with nothing left running.
virtual_screen_start() {
    local display=''
    virtual_screen_dir=$(mktemp -d) || return 1
    mkfifo "$virtual_screen_dir/display" || { virtual_screen_stop; return 1; }
    # Xvfb picks a free display itself and writes its number to fd 3 once it accepts clients; the
    # pipe ends early with nothing in it when Xvfb dies or cannot be run. Its own output goes to a
    # file, so no pipe the caller reads from is held open by the server. It gets back the default
    # handling of interrupt and quit, which bash drops for background commands, so Ctrl-C ends it
    # even when the caller is killed before it can clean up.
    (
        trap - INT QUIT
        exec Xvfb -displayfd 3 -screen 0 "$virtual_screen_size" -nolisten tcp
    ) 3>"$virtual_screen_dir/display" </dev/null >"$virtual_screen_dir/log" 2>&1 &
    virtual_screen_pid=$!
    read -r -t 10 display <"$virtual_screen_dir/display" || true
    if [[ ! $display =~ ^[0-9]+$ ]]; then
        echo "virtual-screen: Xvfb did not start within 10 s" >&2
        sed 's/^/    /' "$virtual_screen_dir/log" >&2 || true
        virtual_screen_stop
        return 1
    fi
    export DISPLAY=:$display QT_QPA_PLATFORM=xcb
}

# Ends the screen if one is running and removes its files; safe to call more than once.
virtual_screen_stop() {
    local pid=$virtual_screen_pid tries=50
    virtual_screen_pid=''
    if [[ -n $pid ]]; then
        kill "$pid" 2>/dev/null || true
        # wait can come back before the server has ended, when a signal arrives meanwhile, so
        # this checks and waits again; a server still there after 5 s is killed outright.
        while kill -0 "$pid" 2>/dev/null; do
            if ((tries-- == 0)); then kill -KILL "$pid" 2>/dev/null || true; fi
            wait "$pid" 2>/dev/null || sleep 0.1
        done
    fi
    if [[ -n $virtual_screen_dir ]]; then
        rm -rf "$virtual_screen_dir"
        virtual_screen_dir=''
    fi
}
