# Sourced: start_xvfb starts a private Xvfb on a free display, exports
# DISPLAY and stops the server when the calling script ends. The server keeps
# serving between clients (-noreset): one that resets when its last client
# leaves refuses whoever connects during the reset.
xvfb_pid=
stop_xvfb() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null || true; }
trap stop_xvfb EXIT

start_xvfb() {
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number
  if ! read -r -t 30 number <"$fifo"; then
    rm -f "$fifo"; echo "Xvfb did not start" >&2; exit 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
  echo "Xvfb on $DISPLAY"
}
