// The publisher layer's small wrapper over the key-value store, with the
// in-memory options it primes at start.
#pragma once

#include <map>
#include <string>

namespace verdelle::Ruq {

class GameData {
 public:
  static constexpr const char* OPT_SHAKE = "opt_shake";
  static constexpr const char* OPT_SOUND = "opt_sound";
  static constexpr const char* OPT_LANGUAGE = "opt_language";  // named, never used

  // Booleans are stored as 1/0; any stored value other than 1 reads as false.
  static bool GetBool(const std::string& name, bool defaultValue = false);
  static void SetBool(const std::string& name, bool value);
  static int GetInt(const std::string& name, int defaultValue = 0);
  static void SetInt(const std::string& name, int value);
  static float GetFloat(const std::string& name, float defaultValue = 0.0f);
  static void SetFloat(const std::string& name, float value);
  static std::string GetString(const std::string& name, const std::string& defaultValue = "");
  static void SetString(const std::string& name, const std::string& value);

  // Fills the options from the stored "opt_shake" and "opt_sound" (both true by default).
  static void Init();
  static std::map<std::string, bool>& Options();
};

}  // namespace verdelle::Ruq
