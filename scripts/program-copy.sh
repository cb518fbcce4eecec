# Sourced by the scripts that run the built program apart from its build tree:
#   source scripts/program-copy.sh
#   program=$(copy_program BUILD_DIR DIR)   # the copy's executable
#   private_home DIR                        # an empty HOME, configuration and runtime folder
# The copy keeps the build's layout, app/vantrosel beside lib/ with the printing module, so
# that it prints as the build does; alone in its folder it finds no profile file.

copy_program() {
  local build=$1 dir=$2
  mkdir -p "$dir/app"
  cp "$build/app/vantrosel" "$dir/app/"
  if [ -d "$build/lib" ]; then cp -r "$build/lib" "$dir/"; fi
  echo "$dir/app/vantrosel"
}

# Exports HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR under DIR, so that neither the user's
# profile file nor the user's settings are read.
private_home() {
  export HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config" XDG_RUNTIME_DIR="$1/run"
  mkdir -p "$XDG_CONFIG_HOME"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}
