/*
 * Finds the objects of static storage that C++ text declares, without a compiler, and brings
 * demangled library symbols into the same form of name so that the two can be compared. The text
 * is first cut into tokens with comments, directives and literal contents removed; a parser then
 * walks them with one cursor that moves only forward. It keeps a stack of the enclosing namespaces
 * and classes, gathers the tokens of one declaration at a time, and either reads them as a
 * routine's body, looking for local statics, or splits them into declared names and their kinds.
 * Routines that just return a name are matched to objects after the whole text is read. For
 * symbols, the return type has to be removed before the name is normalized.
 */
#include "state_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace statescan {

namespace {

// Besides the source's tokens the parser makes two of its own: "{}" for a brace group it skipped
// and "{type}" for a class or enum body. The tokenizer yields braces one at a time, so neither can
// come from the text.
struct Tok {
  std::string t;
  int line = 0;
};

// The cast matters: the character routines are undefined for negative values, which a plain char
// can hold for bytes above 127.
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Words that are never taken for a name. In "static int calls" this leaves "calls" as the one
// identifier, which is how declarators() picks the object.
const std::set<std::string>& keywords() {
  static const std::set<std::string> words = {
      "alignas",   "alignof",       "auto",          "bool",     "char",         "class",    "const",    "constexpr",
      "constinit", "decltype",      "double",        "enum",     "extern",       "float",    "friend",   "inline",
      "int",       "long",          "mutable",       "noexcept", "operator",     "return",   "short",    "signed",
      "sizeof",    "static",        "struct",        "template", "thread_local", "typename", "union",    "unsigned",
      "using",     "virtual",       "void",          "volatile", "requires",     "throw",    "explicit", "consteval",
      "typedef",   "static_assert", "__attribute__", "override", "final"};
  return words;
}

bool isIdent(const std::string& s) { return !s.empty() && identStart(s[0]) && !keywords().count(s); }

// Tokens without comments, the preprocessor's lines, and the contents of
// literals (a string is "\"\"", a character "''").
std::vector<Tok> tokensOf(const std::string& x) {
  std::vector<Tok> out;
  int line = 1;
  // True until the line's first token. A # counts as a directive only there.
  bool lineStart = true;
  const size_t n = x.size();
  size_t i = 0;
  // Takes the line as it stands at the moment of the call, so the counter must be brought up to
  // date before a token is pushed.
  auto push = [&](std::string t) { out.push_back({std::move(t), line}); };
  while (i < n) {
    const char c = x[i];
    if (c == '\n') {
      ++line;
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && x[i + 1] == '/') {
      while (i < n && x[i] != '\n') ++i;
      continue;
    }
    // Line breaks inside the comment are counted here because the main loop does not see them. An
    // unclosed comment runs to the end of the text.
    if (c == '/' && i + 1 < n && x[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(x[i] == '*' && x[i + 1] == '/')) {
        if (x[i] == '\n') ++line;
        ++i;
      }
      i += 2;
      continue;
    }
    // A backslash at the end of the line carries the directive on to the next one, so a macro's
    // whole body is skipped. Conditions are not evaluated: the code under #if and under #else is
    // read alike.
    if (c == '#' && lineStart) {
      while (i < n && x[i] != '\n') {
        if (x[i] == '\\' && i + 1 < n && x[i + 1] == '\n') {
          ++line;
          ++i;
        }
        ++i;
      }
      continue;
    }
    lineStart = false;
    if (identStart(c)) {
      size_t j = i;
      while (j < n && identChar(x[j])) ++j;
      const std::string word = x.substr(i, j - i);
      const bool prefix = word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR" ||
                          word == "u8" || word == "u" || word == "U" || word == "L";
      if (prefix && j < n && (x[j] == '"' || x[j] == '\'')) {
        // A raw string ends at its own delimiter, and quotes or backslashes inside mean nothing.
        // For R"probe(...)probe" the text between the quote and the bracket gives the closing mark
        // )probe". Read as a plain string, the first quote inside would end it and the rest would
        // be parsed as code.
        if (word.back() == 'R' && x[j] == '"') {
          const size_t open = x.find('(', j);
          std::string close = ")";
          if (open != std::string::npos) close.append(x, j + 1, open - j - 1);
          close.push_back('"');
          const size_t end = open == std::string::npos ? std::string::npos : x.find(close, open);
          for (size_t k = j; k < end && k < n; ++k)
            if (x[k] == '\n') ++line;
          i = end == std::string::npos ? n : end + close.size();
          push("\"\"");
          continue;
        }
        i = j;  // the literal follows
        continue;
      }
      push(word);
      i = j;
      continue;
    }
    // Each number becomes "0", whatever its value. declarators() relies on that to recognize a
    // constructor argument.
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(x[i + 1])))) {
      size_t j = i + 1;
      while (j < n) {
        const char d = x[j];
        if (identChar(d) || d == '.') {
          ++j;
        } else if (d == '\'' && j + 1 < n && identChar(x[j + 1])) {
          j += 2;  // a digit separator
        } else if ((d == '+' || d == '-') &&
                   (x[j - 1] == 'e' || x[j - 1] == 'E' || x[j - 1] == 'p' || x[j - 1] == 'P')) {
          ++j;
        } else {
          break;
        }
      }
      push("0");
      i = j;
      continue;
    }
    if (c == '"' || c == '\'') {
      size_t j = i + 1;
      // A backslash takes the next character with it, so an escaped quote does not end the
      // literal.
      while (j < n && x[j] != c) {
        if (x[j] == '\\') ++j;
        ++j;
      }
      push(c == '"' ? "\"\"" : "''");
      i = j + 1;
      continue;
    }
    // ">>" and "<<" are left out on purpose of bracket counting: in vector<vector<int>> each ">"
    // must arrive as its own token to close one list. "==" and "<=" must be whole, or their "="
    // would look like the start of an initializer.
    static const char* const multi[] = {"::", "->", "...", "==", "!=", "<=", ">=", "&&", "||", "++",
                                        "--", "+=", "-=",  "*=", "/=", "|=", "&=", "^=", "%="};
    bool matched = false;
    for (const char* m : multi) {
      const size_t len = std::char_traits<char>::length(m);
      if (x.compare(i, len, m) == 0) {
        push(m);
        i += len;
        matched = true;
        break;
      }
    }
    if (matched) continue;
    push(std::string(1, c));
    ++i;
  }
  return out;
}

// At least two characters, no lower-case letter and at least one capital: Q_OBJECT and TEST_F
// qualify, a template parameter T does not.
bool isMacroName(const std::string& s) {
  if (s.size() < 2 || !identStart(s[0])) return false;
  bool letter = false;
  for (char c : s) {
    if (std::islower(static_cast<unsigned char>(c))) return false;
    if (std::isupper(static_cast<unsigned char>(c))) letter = true;
  }
  return letter;
}

// Made for one text and one run. The parsing methods expect the cursor on the first token of what
// they read and leave it past that, except that a closing brace they did not open is left for the
// caller.
class Parser {
 public:
  Parser(std::vector<Tok> tokens, std::string file) : tk_(std::move(tokens)), file_(std::move(file)) {}

  std::vector<Declared> run() {
    while (i_ < tk_.size()) {
      // statement() returns at a closing brace without taking it, so without this step the loop
      // would never get past one.
      if (at("}")) {
        ++i_;  // a stray brace (a macro's): go on
        continue;
      }
      statement();
    }
    // out_ is complete by now and no longer grows, so pointers into it hold. In the test's probe,
    // fileView() returns fileObject, and core::fileObject gets core::fileView among its routines.
    // A returned name that fits no file-local object is dropped.
    for (const auto& [routine, object] : returns_) {
      Declared* best = nullptr;
      for (Declared& d : out_) {
        const size_t cut = d.name.rfind("::");
        const std::string last = cut == std::string::npos ? d.name : d.name.substr(cut + 2);
        if (last == object && d.fileLocal && (!best || d.name.size() > best->name.size())) best = &d;
      }
      if (best) best->returnedBy.push_back(routine);
    }
    return out_;
  }

 private:
  // One entry for each namespace or class body the cursor is inside. Whoever pushes a frame pops
  // it after the matching brace.
  struct Frame {
    std::string name;  // empty: an anonymous namespace
    bool isClass = false;
  };

  std::vector<Tok> tk_;
  std::string file_;
  size_t i_ = 0;
  std::vector<Frame> frames_;
  std::vector<Declared> out_;
  // Pairs of a routine's qualified name and the bare name it returns, kept until run() has seen
  // all objects.
  std::vector<std::pair<std::string, std::string>> returns_;

  // An index past the end gives an empty string, so the methods can look several tokens ahead
  // without checking the size. The tokens do not change after construction, which keeps the
  // returned references valid while the cursor moves.
  const std::string& tok(size_t k) const {
    static const std::string none;
    return k < tk_.size() ? tk_[k].t : none;
  }
  bool at(const char* s) const { return tok(i_) == s; }

  // Nameless frames are passed over, which matches normalizedSymbol() dropping "(anonymous
  // namespace)" from a symbol.
  std::string qualified(const std::string& name) const {
    std::string q;
    for (const Frame& f : frames_)
      if (!f.name.empty()) q += f.name + "::";
    return q + name;
  }
  // An anonymous namespace at any depth makes what is inside private to the file, so all frames
  // are looked at; inClass() asks only about the innermost.
  bool inAnonymous() const {
    return std::any_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.name.empty(); });
  }
  bool inClass() const { return !frames_.empty() && frames_.back().isClass; }

  // From an opening bracket to past its match.
  void skipBalanced() {
    // Counts just the one kind of bracket. That is enough because literals are already blanked and
    // cannot hold a stray one. Without a match the cursor stops at the end of the tokens.
    const std::string open = tok(i_);
    const std::string close = open == "{" ? "}" : open == "(" ? ")" : open == "[" ? "]" : ">";
    int depth = 0;
    while (i_ < tk_.size()) {
      if (tok(i_) == open) ++depth;
      if (tok(i_) == close && --depth == 0) {
        ++i_;
        return;
      }
      ++i_;
    }
  }

  // [[...]], alignas(...), __attribute__((...)).
  bool skipAttribute() {
    if (at("[") && tok(i_ + 1) == "[") {
      skipBalanced();
      return true;
    }
    if ((at("alignas") || at("__attribute__")) && tok(i_ + 1) == "(") {
      ++i_;
      skipBalanced();
      return true;
    }
    return false;
  }

  // Brackets are skipped whole, so a semicolon inside them does not end the statement. A closing
  // brace of the enclosing scope does end it and is not taken.
  void skipStatement() {
    while (i_ < tk_.size() && !at(";")) {
      if (at("{") || at("(") || at("["))
        skipBalanced();
      else if (at("}"))
        return;
      else
        ++i_;
    }
    ++i_;
  }

  void statement() {
    while (skipAttribute()) {
    }
    if (i_ >= tk_.size() || at("}")) return;
    const std::string& t = tok(i_);
    if (t == ";") {
      ++i_;
      return;
    }
    if ((t == "public" || t == "private" || t == "protected" || t == "signals" || t == "slots") && tok(i_ + 1) == ":") {
      i_ += 2;
      return;
    }
    // A macro such as Q_OBJECT often has no semicolon, and left in place it would run into the
    // declaration after it. Names without the Q_ prefix need a bracket, since an all-capitals word
    // may also be a type.
    if (isMacroName(t) && (tok(i_ + 1) == "(" || t.rfind("Q_", 0) == 0)) {
      const int line = tk_[i_].line;
      const bool category = t == "Q_LOGGING_CATEGORY";
      ++i_;
      if (at("(")) {
        const std::string name = tok(i_ + 1);
        skipBalanced();
        if (category) {
          Declared d;
          d.name = qualified(name) + "::category";
          // Q_LOGGING_CATEGORY defines a routine with the category as a static inside, so
          // "lcProbe" is recorded as "lcProbe::category", the name its symbol has.
          d.file = file_;
          d.line = line;
          d.kind = Kind::LoggingCategory;
          out_.push_back(std::move(d));
        }
      }
      if (at(";")) ++i_;
      return;
    }
    if (t == "namespace") {
      ++i_;
      std::vector<std::string> names;
      while (i_ < tk_.size() && !at("{") && !at("=") && !at(";")) {
        if (isIdent(tok(i_))) names.push_back(tok(i_));
        ++i_;
      }
      // No brace means an alias such as "namespace fs = std::filesystem;", which declares no
      // object.
      if (!at("{")) {
        skipStatement();
        return;
      }
      ++i_;
      // "namespace a::b {" pushes two frames and an anonymous namespace pushes one with an empty
      // name. The same number is popped after the closing brace.
      if (names.empty()) names.emplace_back();
      for (const std::string& name : names) frames_.push_back({name, false});
      while (i_ < tk_.size() && !at("}")) statement();
      ++i_;
      for (size_t k = 0; k < names.size(); ++k) frames_.pop_back();
      return;
    }
    // A linkage block adds nothing to the names, so its statements are read without a new frame.
    // The "C" is already blanked to an empty literal.
    if (t == "extern" && tok(i_ + 1) == "\"\"" && tok(i_ + 2) == "{") {
      i_ += 3;
      while (i_ < tk_.size() && !at("}")) statement();
      ++i_;
      return;
    }
    if (t == "using" || t == "typedef" || t == "static_assert") {
      skipStatement();
      return;
    }
    // Once the parameter list is skipped, a template is read like any other declaration. This is
    // how the static in the probe's empty() is found as core::empty::none.
    if (t == "template") {
      ++i_;
      if (at("<")) skipAngles();
      statement();  // what the template declares
      return;
    }
    declaration();
  }

  void skipAngles() {
    int depth = 0;
    while (i_ < tk_.size()) {
      if (at("<")) ++depth;
      if (at(">") && --depth == 0) {
        ++i_;
        return;
      }
      // Brackets inside the list are skipped whole, so the > in "template <int N = (3 > 2)>" does
      // not close it.
      if (at("(") || at("[") || at("{")) {
        skipBalanced();
        continue;
      }
      ++i_;
    }
  }

  // The routine's name before its parameter list at `open`, qualified.
  std::string routineName(const std::vector<Tok>& s, size_t open) const {
    if (open == 0) return {};
    size_t k = open - 1;
    std::string name = s[k].t;
    if (k > 0 && s[k - 1].t == "~") name = "~" + name;
    // Walks back over the qualifiers of a member defined outside its class. Template arguments are
    // stepped over, so "Table<T>::find(" gives "Table::find", as the normalized symbol has it.
    while (k >= 2 && s[k - 1].t == "::") {
      size_t j = k - 2;
      if (s[j].t == ">") {
        int depth = 0;
        while (j > 0) {
          if (s[j].t == ">") ++depth;
          if (s[j].t == "<" && --depth == 0) break;
          --j;
        }
        if (j == 0) break;
        --j;
      }
      name = s[j].t + "::" + name;
      k = j;
    }
    return qualified(name);
  }

  void declaration() {
    std::vector<Tok> s;
    std::vector<char> stack;
    int paren = 0;
    bool equals = false, ctorInit = false, classHead = false, enumHead = false, classBody = false;
    long paramOpen = -1, paramClose = -1;
    std::string className;
    auto angle = [&] { return std::count(stack.begin(), stack.end(), '<'); };
    while (i_ < tk_.size()) {
      if (skipAttribute()) continue;
      const std::string t = tok(i_);
      if (t == ";" && paren == 0) {
        ++i_;
        break;
      }
      if (t == "}" && paren == 0) break;
      if (t == "{" && paren == 0) {
        if (enumHead && !classBody && !equals && paramOpen < 0) {
          skipBalanced();
          classBody = true;
          s.push_back({"{type}", tk_[i_ - 1].line});
          continue;
        }
        // The members are read as statements inside the class's frame. Reading then goes on,
        // because an object may follow the body, as in "struct { int hits = 0; } unnamedTimer;".
        if (classHead && !classBody && !equals && paramOpen < 0) {
          ++i_;
          frames_.push_back({className, true});
          while (i_ < tk_.size() && !at("}")) statement();
          ++i_;
          frames_.pop_back();
          classBody = true;
          s.push_back({"{type}", tk_[i_ - 1].line});
          continue;
        }
        // In a constructor's initializer list a brace after a name starts that member's value, not
        // the body. For "A() : a_{1} {}" the first brace follows "a_" and is skipped; the second
        // follows the "{}" left in its place and opens the body.
        const bool member = ctorInit && !s.empty() && s.back().t != ")" && s.back().t != "{}";
        if (paramOpen >= 0 && paramClose >= 0 && !member) {
          body(routineName(s, static_cast<size_t>(paramOpen)));
          return;
        }
        skipBalanced();
        s.push_back({"{}", tk_[i_ - 1].line});
        continue;
      }
      // The operator's symbols are joined to one token. Otherwise the = of operator= would look
      // like an initializer and the first brackets of operator() like its parameters.
      if (t == "operator") {
        std::string name = "operator";
        ++i_;
        if (at("(") && tok(i_ + 1) == ")") {
          name += "()";
          i_ += 2;
        } else {
          while (i_ < tk_.size() && !at("(") && !at(";")) name += tok(i_++);
        }
        s.push_back({name, tk_[i_ - 1].line});
        continue;
      }
      const std::string prev = s.empty() ? std::string() : s.back().t;
      if (t == "(" || t == "[") {
        // A parameter list has to follow a name, an operator or a template's closing ">". In "void
        // (*hook)(int)" the first bracket follows a keyword and the second a ")", so neither
        // counts and hook is left to be found as an object.
        const bool nameBefore = isIdent(prev) || prev.rfind("operator", 0) == 0 || prev == ">";
        if (t == "(" && paren == 0 && angle() == 0 && paramOpen < 0 && !equals && nameBefore)
          paramOpen = static_cast<long>(s.size());
        stack.push_back(t[0]);
        ++paren;
      } else if (t == ")" || t == "]") {
        // A "<" still open when a bracket closes was a comparison, as in "(a < b)", and is thrown
        // away with the bracket.
        const char open = t == ")" ? '(' : '[';
        while (!stack.empty() && stack.back() != open) stack.pop_back();
        if (!stack.empty()) stack.pop_back();
        --paren;
        if (paren == 0 && t == ")" && paramOpen >= 0 && paramClose < 0) paramClose = static_cast<long>(s.size());
      } else if (t == "<") {
        if (isIdent(prev) || prev == "template") stack.push_back('<');
      } else if (t == ">") {
        if (!stack.empty() && stack.back() == '<') stack.pop_back();
      } else if (t == "=" && paren == 0 && angle() == 0) {
        // Only outside brackets, so a default argument or a template parameter's default does not
        // count as an initializer.
        equals = true;
      } else if (t == ":" && paren == 0 && angle() == 0 && paramClose >= 0 && !equals) {
        ctorInit = true;
      } else if ((t == "struct" || t == "class" || t == "union") && prev != "enum" && paren == 0 && angle() == 0 &&
                 paramOpen < 0 && !equals) {
        classHead = true;
        size_t k = i_ + 1;
        while (k < tk_.size() && (tok(k) == "alignas" || tok(k) == "[")) ++k;
        className = isIdent(tok(k)) ? tok(k) : std::string();
      } else if (t == "enum" && paren == 0 && !equals) {
        enumHead = true;
      }
      s.push_back(tk_[i_]);
      ++i_;
    }
    classify(s, classHead || enumHead, classBody);
  }

  // A routine's body: its local statics, and whether it returns one object.
  void body(const std::string& routine) {
    // Only a body that is exactly "{ return name; }" counts; anything before the return, or an
    // expression in it, makes no pair.
    if (tok(i_ + 1) == "return" && isIdent(tok(i_ + 2)) && tok(i_ + 3) == ";" && tok(i_ + 4) == "}")
      returns_.emplace_back(routine, tok(i_ + 2));
    int depth = 0;
    while (i_ < tk_.size()) {
      const std::string& t = tok(i_);
      if (t == "{") {
        ++depth;
      } else if (t == "}") {
        ++i_;
        if (--depth == 0) return;
        continue;
      } else if ((t == "static" || t == "thread_local") && i_ > 0 &&
                 (tok(i_ - 1) == ";" || tok(i_ - 1) == "{" || tok(i_ - 1) == "}" || tok(i_ - 1) == ":")) {
        // Reached only where a statement begins. Nested blocks and lambdas are covered by the
        // brace count, and their statics get the name of the whole routine.
        localStatic(routine);
        continue;
      }
      ++i_;
    }
  }

  void localStatic(const std::string& routine) {
    std::vector<Tok> s;
    int paren = 0;
    while (i_ < tk_.size()) {
      const std::string& t = tok(i_);
      if (t == ";" && paren == 0) {
        ++i_;
        break;
      }
      if (t == "}" && paren == 0) break;
      if (t == "{" && paren == 0) {
        // The initializer's braces are skipped whole, so the semicolons inside a lambda such as "=
        // [] { ...; }()" do not end the declaration.
        skipBalanced();
        s.push_back({"{}", tk_[i_ - 1].line});
        continue;
      }
      if (t == "(" || t == "[") ++paren;
      if (t == ")" || t == "]") --paren;
      s.push_back(tk_[i_]);
      ++i_;
    }
    for (Declared d : declarators(s, true)) {
      d.name = routine + "::" + d.name;
      // A local static can be reached only from its routine, so it counts as file-local even when
      // that routine is in a header.
      d.fileLocal = true;
      out_.push_back(std::move(d));
    }
  }

  void classify(const std::vector<Tok>& s, bool typeHead, bool typeBody) {
    if (s.empty()) return;
    if (s.front().t == "friend") return;
    if (typeHead && !typeBody) {
      // `struct X;`, `enum class X : int;`: a type, no object.
      bool declarator = false;
      for (size_t k = 2; k < s.size(); ++k)
        if (s[k].t == "*" || s[k].t == "&" || (isIdent(s[k].t) && s[k - 1].t != ":" && s[k - 1].t != "::"))
          declarator = true;
      if (!declarator) return;
    }
    // Nothing follows the body, so only a type was declared; its static members were already
    // recorded while the body was read.
    if (typeBody && s.back().t == "{type}") return;
    std::vector<Declared> found = declarators(s);
    for (Declared& d : found) {
      const bool isStatic = std::any_of(s.begin(), s.end(), [](const Tok& x) { return x.t == "static"; });
      if (inClass()) {
        // An ordinary field lives in its object and has no static storage.
        if (!isStatic) continue;
        d.member = true;
      }
      d.fileLocal = !inClass() && (inAnonymous() || isStatic);
      d.name = qualified(d.name);
      out_.push_back(std::move(d));
    }
  }

  // Whether a type comes before the name at `at`.
  static bool typeBefore(const std::vector<Tok>& d, size_t at) {
    // Tells "T name(...)" from a constructor's declaration "Name(...)", which has nothing before
    // its name.
    static const std::set<std::string> types = {"auto", "bool",  "char",   "double",   "float", "int",
                                                "long", "short", "signed", "unsigned", "void"};
    for (size_t j = 0; j < at; ++j)
      if (isIdent(d[j].t) || types.count(d[j].t) || d[j].t == ">" || d[j].t == "{type}") return true;
    return false;
  }

  // The objects a declaration statement declares (none for a routine),
  // their names unqualified.
  std::vector<Declared> declarators(const std::vector<Tok>& s, bool blockScope = false) const {
    // Split at the commas between declarators: "int a, b" gives two parts, "std::map<int, int> m"
    // one. Commas in braces are no concern, since a brace group is a single token by now.
    std::vector<std::vector<Tok>> parts(1);
    int depth = 0;
    for (const Tok& x : s) {
      if (x.t == "(" || x.t == "[" || x.t == "<") ++depth;
      if (x.t == ")" || x.t == "]" || x.t == ">") --depth;
      if (x.t == "," && depth == 0)
        parts.emplace_back();
      else
        parts.back().push_back(x);
    }
    std::vector<Declared> out;
    // Taken from the first part and used for all of them. In "const int a = 1, b = 2;" the second
    // part is just "b" and gets its const from here.
    std::vector<Tok> specifiers;
    for (size_t p = 0; p < parts.size(); ++p) {
      std::vector<Tok> d;
      int dd = 0;
      for (const Tok& x : parts[p]) {
        if (x.t == "(" || x.t == "[" || x.t == "<") ++dd;
        if (x.t == ")" || x.t == "]" || x.t == ">") --dd;
        // Cut at the initializer, since the last name found is taken for the object: in "int a =
        // b;" that would otherwise be b.
        if (dd == 0 && (x.t == "=" || x.t == "{}")) break;
        d.push_back(x);
      }
      for (const Tok& x : d)
        if (x.t.rfind("operator", 0) == 0) return {};
      // The name: the last name outside brackets, or inside `(*name)`.
      long nameAt = -1;
      bool pointer = false, reference = false, constAfterStar = false, routinePointer = false;
      int depth2 = 0;
      for (size_t k = 0; k < d.size(); ++k) {
        const std::string& x = d[k].t;
        if (x == "(" && depth2 == 0) {
          if (k > 0 && isIdent(d[k - 1].t) && typeBefore(d, k - 1)) {
            // `T name(...)`: a routine, or an object made from its arguments
            // (always so at block scope, where no routine can be static).
            const std::string& first = k + 1 < d.size() ? d[k + 1].t : std::string();
            static const std::set<std::string> expression = {"&", "0",       "\"\"", "''",    "-",  "!",
                                                             "~", "nullptr", "true", "false", "{}", "this"};
            // A bracket that starts with a value makes an object, one that starts with a type or
            // is empty declares a routine: "slot(&Form_Load)" is an object, "routine(int value)"
            // is not.
            if (!blockScope && !expression.count(first)) return {};
            nameAt = static_cast<long>(k - 1);
            break;
          }
          size_t after = k + 1;  // past a class's name in `(Class::*member)`
          while (after + 1 < d.size() && isIdent(d[after].t) && d[after + 1].t == "::") after += 2;
          const std::string& next = after < d.size() ? d[after].t : std::string();
          if (next != "*" && next != "&" && next != "&&") return {};  // a routine's declaration
          // The name is inside the first brackets, as in "void (*hook)(int)", and the search ends
          // there so that parameter names are not mistaken for it.
          routinePointer = true;
          for (size_t j = k + 1; j < d.size() && d[j].t != ")"; ++j) {
            if (d[j].t == "*") pointer = true;
            if (d[j].t == "&" || d[j].t == "&&") reference = true;
            if (d[j].t == "const" && pointer) constAfterStar = true;
            if (isIdent(d[j].t) && (j + 1 >= d.size() || d[j + 1].t != "::")) nameAt = static_cast<long>(j);
          }
          break;
        }
        if (x == "(" || x == "[" || x == "<") ++depth2;
        if (x == ")" || x == "]" || x == ">") --depth2;
        if (depth2 != 0) continue;
        // Only a const after the last star fixes the pointer itself. "const char* const Fixed" is
        // a constant, "const char* text" can be pointed elsewhere and is state, and a further star
        // starts the question anew.
        if (x == "*") {
          pointer = true;
          constAfterStar = false;
        } else if (x == "&" || x == "&&") {
          reference = true;
        } else if (x == "const" && pointer) {
          constAfterStar = true;
        } else if (x == ":" && k > 0) {
          // A name after the colon would be the field's width, not the field.
          break;  // a bit-field's width
        } else if (isIdent(x) && (k + 1 >= d.size() || d[k + 1].t != "::")) {
          nameAt = static_cast<long>(k);
        }
      }
      if (nameAt < 0) continue;
      std::vector<Tok> before(d.begin(), d.begin() + nameAt);
      if (p == 0) {
        specifiers = before;
        // A declaration names a type before the object.
        const bool typed = std::any_of(before.begin(), before.end(), [](const Tok& x) {
          return (identStart(x.t[0]) || x.t == "{type}") && x.t != "static" && x.t != "extern" && x.t != "inline" &&
                 x.t != "const" && x.t != "constexpr" && x.t != "thread_local" && x.t != "mutable" &&
                 x.t != "constinit";
        });
        // A name with nothing before it but storage words or const is no declaration of an object,
        // so the whole statement yields nothing.
        if (!typed) return out;
      }
      auto has = [&](const char* w) {
        return std::any_of(specifiers.begin(), specifiers.end(), [&](const Tok& x) { return x.t == w; });
      };
      Declared decl;
      decl.name = d[static_cast<size_t>(nameAt)].t;
      // A member defined outside its class: `int Class::name = 0;`.
      for (long k = nameAt;
           k >= 2 && d[static_cast<size_t>(k - 1)].t == "::" && isIdent(d[static_cast<size_t>(k - 2)].t); k -= 2) {
        // The class's name is put back in front, so with the namespaces added by classify() the
        // definition gets the same name as the declaration in the class, core::Holder::member.
        decl.name = d[static_cast<size_t>(k - 2)].t + "::" + decl.name;
      }
      decl.file = file_;
      decl.line = d[static_cast<size_t>(nameAt)].line;
      int outer = 0;
      bool constOuter = false;
      for (const Tok& x : specifiers) {
        if (x.t == "<" || x.t == "(" || x.t == "[") ++outer;
        if (x.t == ">" || x.t == ")" || x.t == "]") --outer;
        // A const inside template arguments belongs to the argument: "const std::string Name" is a
        // constant, "std::vector<const Item*> list" is state.
        if (outer == 0 && x.t == "const") constOuter = true;
      }
      // The order matters. constexpr comes first because "constexpr const char* Probe" has no
      // const after its star and would pass for state. A reference comes before a pointer, since a
      // reference to a pointer has both marks. For pointers, a const in front says nothing about
      // the pointer.
      if (has("constexpr"))
        decl.kind = Kind::Constant;
      else if (reference)
        decl.kind = Kind::Reference;
      else if (pointer || routinePointer)
        decl.kind = constAfterStar ? Kind::Constant : Kind::Object;
      else
        decl.kind = constOuter ? Kind::Constant : Kind::Object;
      out.push_back(std::move(decl));
    }
    return out;
  }
};

// Removes the bracketed groups of a symbol's segment: template arguments,
// parameters and what follows them (" const").
std::string bareSegment(const std::string& seg) {
  // An operator's own brackets are part of its name. "operator()(int) const" is searched from
  // position 10, past its "()", and "operator[](unsigned long) const" from position 8, which gives
  // "operator()" and "operator[]".
  if (seg.rfind("operator", 0) == 0) {
    const size_t open = seg.rfind("()", 8) == 8 ? seg.find('(', 10) : seg.find('(', 8);
    return open == std::string::npos ? seg : seg.substr(0, open);
  }
  std::string out;
  int depth = 0;
  for (char c : seg) {
    if (c == '<' || c == '(' || c == '[') {
      ++depth;
      continue;
    }
    if (c == '>' || c == ')' || c == ']') {
      --depth;
      continue;
    }
    if (depth == 0) out += c;
  }
  // Without its brackets "count(int) const" is "count const"; cutting at the space leaves "count".
  const size_t space = out.find(' ');
  return space == std::string::npos ? out : out.substr(0, space);
}

}  // namespace

// The second argument is copied into each result's file and is not opened or checked.
std::vector<Declared> scanText(const std::string& text, const std::string& shownAs) {
  return Parser(tokensOf(text), shownAs).run();
}

// A file that cannot be opened reads as empty text and gives an empty result without an error, so
// callers need their own check that something was found.
std::vector<Declared> scanFile(const std::filesystem::path& path, const std::string& shownAs) {
  std::ifstream in(path);
  std::stringstream whole;
  whole << in.rdbuf();
  return scanText(whole.str(), shownAs);
}

std::string withoutReturnType(const std::string& demangled) {
  // Word by word ("unsigned char f()"), up to the name's parameters; a space
  // after them (" const") is no return type's.
  int depth = 0;
  for (size_t i = 0; i < demangled.size(); ++i) {
    const char c = demangled[i];
    // The parameters come before any space outside brackets, so no return type is left. This also
    // stops the cutting at the space in "(anonymous namespace)".
    if (c == '(' && depth == 0) return demangled;
    if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
    if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
    // One word is removed per call: "unsigned char std::f<false>(unsigned char)::t" loses
    // "unsigned", then "char". Spaces inside template arguments are at a greater depth and are
    // left alone.
    if (c == ' ' && depth == 0) return withoutReturnType(demangled.substr(i + 1));
  }
  return demangled;
}

std::string normalizedSymbol(const std::string& demangled) {
  std::vector<std::string> segments;
  std::string seg;
  int depth = 0;
  for (size_t i = 0; i < demangled.size(); ++i) {
    const char c = demangled[i];
    if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
    if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
    // Only a "::" outside brackets separates segments, so "equalsFresh<gui::shopWindow()>" stays
    // in one piece.
    if (depth == 0 && c == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') {
      segments.push_back(seg);
      seg.clear();
      ++i;
      continue;
    }
    seg += c;
  }
  segments.push_back(seg);
  std::string out;
  bool afterLambda = false;
  for (const std::string& s : segments) {
    if (s == "(anonymous namespace)") continue;
    if (s.rfind("{lambda", 0) == 0 || s.rfind("{unnamed", 0) == 0) {
      afterLambda = true;
      continue;
    }
    // The call operator right after a lambda's segment is the lambda's own and goes with it; a
    // class's operator() elsewhere is kept.
    if (afterLambda && s.rfind("operator()", 0) == 0) {
      afterLambda = false;
      continue;
    }
    afterLambda = false;
    std::string bare = bareSegment(s);
    // bareSegment() has already removed this tag from ordinary names along with their brackets,
    // but an operator's segment is kept up to its parameters and may still carry it.
    const size_t abi = bare.find("[abi:");
    if (abi != std::string::npos) bare = bare.substr(0, abi);
    out += (out.empty() ? "" : "::") + bare;
  }
  return out;
}

}  // namespace statescan
