// Store access of the publisher layer.
#include "publisher/RuqGameData.h"

#include "platform/Device.h"

namespace verdelle::Ruq {

// Passes typed reads and writes to the device's key-value store, with booleans kept as integers.
// Options is a separate map in memory that Init fills from the store; the setters do not touch it.
bool GameData::GetBool(const std::string& name, bool defaultValue) {
  if (!Device::store().HasKey(name)) return defaultValue;
  // The default serves missing keys only: a stored 2 reads as false even when the default is true.
  return Device::store().GetInt(name, 0) == 1;
}

void GameData::SetBool(const std::string& name, bool value) { Device::store().SetInt(name, value ? 1 : 0); }
int GameData::GetInt(const std::string& name, int d) { return Device::store().GetInt(name, d); }
void GameData::SetInt(const std::string& name, int v) { Device::store().SetInt(name, v); }
float GameData::GetFloat(const std::string& name, float d) { return Device::store().GetFloat(name, d); }
void GameData::SetFloat(const std::string& name, float v) { Device::store().SetFloat(name, v); }
std::string GameData::GetString(const std::string& name, const std::string& d) {
  return Device::store().GetString(name, d);
}
void GameData::SetString(const std::string& name, const std::string& v) { Device::store().SetString(name, v); }

// Built on the first call and handed out by reference, so callers share and change one map.
std::map<std::string, bool>& GameData::Options() {
  static std::map<std::string, bool> options;
  return options;
}

void GameData::Init() {
  Options()[OPT_SHAKE] = GetBool(OPT_SHAKE, true);
  Options()[OPT_SOUND] = GetBool(OPT_SOUND, true);
}

}  // namespace verdelle::Ruq
