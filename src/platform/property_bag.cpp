/*
 * Keeps the map sparse: a write equal to a valid default erases the entry, and a later read
 * returns the default its caller passes.
 */
#include "platform/property_bag.h"

namespace platform {

QVariant PropertyBag::ReadProperty(const std::string& name, const QVariant& defaultValue) const {
  const auto it = values_.find(name);
  return it == values_.end() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(const std::string& name, const QVariant& value, const QVariant& defaultValue) {
  if (defaultValue.isValid() && value == defaultValue)
    values_.erase(name);
  else
    values_[name] = value;
}

}  // namespace platform
