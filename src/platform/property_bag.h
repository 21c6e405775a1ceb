// The saved design-time settings of a control: named values with defaults. A
// value equal to its default is not kept, and a missing one reads as the
// default, so a window stores only what differs.
#pragma once

#include <QVariant>
#include <map>
#include <string>

namespace platform {

class PropertyBag {
 public:
  QVariant ReadProperty(const std::string& name, const QVariant& defaultValue = {}) const;
  void WriteProperty(const std::string& name, const QVariant& value, const QVariant& defaultValue = {});
  bool contains(const std::string& name) const { return values_.count(name) != 0; }
  // For filling a bag as a window's saved settings would.
  void set(const std::string& name, const QVariant& value) { values_[name] = value; }

 private:
  std::map<std::string, QVariant> values_;
};

}  // namespace platform
