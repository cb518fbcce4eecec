#include "profiles/file_name_rule.h"
// placeholder until the rule lands
namespace vantrosel {
std::string BareProfileFileName(const std::filesystem::path& p) { return p.stem().string() + ".INI"; }
std::string ProfileFileNameBesideExecutable(const ProfilePlaces& places) { return (places.BesideDirectory / BareProfileFileName(places.ExecutablePath)).string(); }
std::string SettleProfileFileName(const ProfilePlaces& places, std::string_view) { return ProfileFileNameBesideExecutable(places); }
}  // namespace vantrosel
