// Finds the objects of static storage that C++ sources declare, however they
// are declared: namespace-scope variables (extern, inline, static, in an
// anonymous namespace), static data members and function-local statics. It
// reads tokens, not text, so comments, literals and the preprocessor's lines
// cannot pass for declarations; what it cannot read as a declaration it
// leaves, and the test holds its finds against the compiler's own symbols.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace statescan {

enum class Kind {
  Object,           // writable: program state
  Constant,         // constexpr, or const all the way down to its name
  Reference,        // names another object's state
  LoggingCategory,  // Q_LOGGING_CATEGORY's category
};

struct Declared {
  // Qualified, anonymous namespaces left out; a function-local static under
  // its function's name ("dispatch::findPacket::byName").
  std::string name;
  std::string file;  // as given to scanFile
  int line = 0;
  Kind kind = Kind::Object;
  bool fileLocal = false;  // in an anonymous namespace, static, or in a function
  bool member = false;     // a static data member
  // The routines of the same file that return the object (`{ return state; }`),
  // qualified: the object's views and accessors.
  std::vector<std::string> returnedBy;
};

std::vector<Declared> scanFile(const std::filesystem::path& path, const std::string& shownAs);
std::vector<Declared> scanText(const std::string& text, const std::string& shownAs);

// A demangled symbol without the return type that some demanglers put before
// a template routine's name ("bool core::equalsFresh<X>()::fresh").
std::string withoutReturnType(const std::string& demangled);

// A demangled symbol's name in the form scanFile gives ("platform::(anonymous
// namespace)::handler()::h" -> "platform::handler::h").
std::string normalizedSymbol(const std::string& demangled);

}  // namespace statescan
