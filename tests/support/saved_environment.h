#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

// While one lives, a test may change the environment variables it names at will: each gets its
// value back, or is unset again where it was unset, when it goes.
class SavedEnvironment {
 public:
  explicit SavedEnvironment(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) saved_[variable] = qgetenv(variable);
  }
  ~SavedEnvironment() {
    for (const auto& [variable, value] : saved_) {
      if (value.isNull()) {
        qunsetenv(variable.c_str());
      } else {
        qputenv(variable.c_str(), value);
      }
    }
  }
  SavedEnvironment(const SavedEnvironment&) = delete;
  SavedEnvironment& operator=(const SavedEnvironment&) = delete;

  static void Set(const char* variable, const std::filesystem::path& path) {
    qputenv(variable, QByteArray::fromStdString(path.string()));
  }

 private:
  std::map<std::string, QByteArray> saved_;
};
