// Every class-wide field of the game's code (a static data member that is not constant, or a mutable
// variable at namespace scope) is put back by ResetAllClassWideState(): tests and a run started afresh
// begin from the values at process start, and a field left out carries one game into the next. The
// scan reads the sources under src/ (the platform's own state resets through its owners and is not
// scanned); events are left out, since their listeners go with the components that added them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tt {
namespace {

struct SourceFile {
  std::string path;  // relative to src/, for the messages
  std::string text;
};

struct Field {
  std::string path, owner, name;  // owner: the class, or "" at namespace scope
};

// The text without comments and without the contents of string and character literals, so that a
// word in either is never taken for code.
std::string CodeOnly(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n')
        ++i;
      out += '\n';
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i += 2;
      while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) {
        if (text[i] == '\n') out += '\n';
        ++i;
      }
      ++i;
    } else if (c == '"' || c == '\'') {
      out += c;
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

enum class Scope { kNamespace, kClass, kBlock };

// The scope a '{' opens, from the code of the statement it ends.
Scope Opened(const std::string& head, std::string& className) {
  static const std::regex kNamespace(R"(\bnamespace\b)");
  static const std::regex kClass(R"((?:^|[;}\s])(?:class|struct|union)\s+(\w+)[^(=]*$)");
  std::smatch m;
  static const std::regex kEnum(R"(\benum\b)");
  if (std::regex_search(head, kNamespace)) return Scope::kNamespace;
  if (std::regex_search(head, kEnum)) return Scope::kBlock;
  if (std::regex_search(head, m, kClass)) {
    className = m[1];
    return Scope::kClass;
  }
  return Scope::kBlock;
}

// A statement at class or namespace scope that declares a variable: its name (qualified when it
// defines a member outside its class), or "".
std::string DeclaredVariable(std::string statement, Scope scope) {
  static const std::regex kAccess(R"(^(\s*(public|private|protected)\s*:)+)");
  statement = std::regex_replace(statement, kAccess, "");
  // The type and the name, then an initialiser or nothing; a '(' before that makes it a function.
  static const std::regex kMember(
      R"(^\s*static\s+(?:inline\s+)?(?:thread_local\s+)?([^(=;{]*[\s*&>])(\w+)\s*(?:=|\{|\[|$))");
  static const std::regex kGlobal(
      R"(^\s*(?:static\s+|inline\s+|thread_local\s+)*([A-Za-z_][^(=;{]*[\s*&>])([\w:]+)\s*(?:=|\{|\[|$))");
  static const std::regex kConstant(R"((^|[\s<,])(const|constexpr|constinit)\b)");
  static const std::regex kNotAVariable(
      R"(^\s*(?:using|typedef|return|template|friend|extern|class|struct|union|enum|namespace|public|private|protected|case|default|goto)\b)");
  std::smatch m;
  if (std::regex_search(statement, kNotAVariable)) return "";
  if (!std::regex_search(statement, m, scope == Scope::kClass ? kMember : kGlobal)) return "";
  const std::string type = m[1];
  // An event by its template or by one of its payload kinds (AudioEvent, ...).
  static const std::regex kEvent(R"(\bEvent<|\w*Event\s*$)");
  if (std::regex_search(type, kConstant) || std::regex_search(type, kEvent)) return "";
  return m[2];
}

// Walks the code once: the class-wide fields it declares, and the bodies of the reset functions
// (ResetClassWideState of a class, ResetAllClassWideState), by the class they belong to.
struct Scan {
  std::vector<Field> fields;
  std::map<std::string, std::string> resetBodies;  // owner -> code of its ResetClassWideState
  std::string resetAll;                            // code of ResetAllClassWideState
};

void ScanFile(const SourceFile& file, Scan& scan) {
  const std::string code = CodeOnly(file.text);
  // A field of the class in scope, or `Owner::name` defined outside it, or a namespace-scope variable.
  auto add = [&](const std::string& declared, const std::string& className) {
    const std::size_t colons = declared.rfind("::");
    if (colons != std::string::npos) {
      const std::string qualifier = declared.substr(0, colons);
      const std::size_t outer = qualifier.rfind("::");
      scan.fields.push_back({file.path, outer == std::string::npos ? qualifier : qualifier.substr(outer + 2),
                             declared.substr(colons + 2)});
    } else {
      scan.fields.push_back({file.path, className, declared});
    }
  };
  struct Open {
    Scope scope;
    std::string className;
    std::string* body;  // the reset body this block belongs to, if any
    std::size_t start;
  };
  std::vector<Open> stack;
  std::string statement;
  static const std::regex kReset(R"((?:(\w+)::)?(ResetClassWideState|ResetAllClassWideState)\s*\(\s*\)\s*$)");
  auto scopeNow = [&] { return stack.empty() ? Scope::kNamespace : stack.back().scope; };
  auto classNow = [&] {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
      if (it->scope == Scope::kClass) return it->className;
    return std::string();
  };
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '{') {
      std::string className;
      const Scope scope = Opened(statement, className);
      std::string* body = nullptr;
      std::smatch m;
      if (scopeNow() != Scope::kBlock) {
        if (const std::string name = DeclaredVariable(statement, scopeNow()); !name.empty()) {
          add(name, scopeNow() == Scope::kClass ? classNow() : "");
        } else if (std::regex_search(statement, m, kReset)) {
          if (m[2] == "ResetAllClassWideState") {
            body = &scan.resetAll;
          } else {
            body = &scan.resetBodies[m[1].matched ? std::string(m[1]) : classNow()];
          }
        }
      }
      stack.push_back({scope, className, body, i + 1});
      statement.clear();
    } else if (c == '}') {
      if (!stack.empty()) {
        if (stack.back().body) stack.back().body->append(code, stack.back().start, i - stack.back().start);
        stack.pop_back();
      }
      statement.clear();
    } else if (c == ';') {
      if (scopeNow() != Scope::kBlock) {
        if (const std::string name = DeclaredVariable(statement, scopeNow()); !name.empty())
          add(name, scopeNow() == Scope::kClass ? classNow() : "");
      }
      statement.clear();
    } else if (c == '#' && (statement.find_first_not_of(" \t\n") == std::string::npos)) {
      while (i < code.size() && code[i] != '\n')
        ++i;  // a preprocessor line
    } else {
      statement += c;
    }
  }
}

bool Mentions(const std::string& code, const std::string& word) {
  return std::regex_search(code, std::regex("\\b" + word + "\\b"));
}

Scan ScanAll(const std::vector<SourceFile>& files) {
  Scan scan;
  for (const SourceFile& f : files)
    ScanFile(f, scan);
  return scan;
}

// One line for each class-wide field that ResetAllClassWideState() does not put back.
std::vector<std::string> FieldsNotReset(const std::vector<SourceFile>& files) {
  const Scan scan = ScanAll(files);
  std::vector<std::string> missing;
  std::set<std::string> seen;  // a member declared in its class and defined in a source file counts once
  for (const Field& f : scan.fields) {
    if (!seen.insert(f.owner + "::" + f.name).second) continue;
    bool reset = Mentions(scan.resetAll, f.name);  // put back directly
    if (!reset && !f.owner.empty()) {
      const auto body = scan.resetBodies.find(f.owner);
      reset = body != scan.resetBodies.end() && Mentions(body->second, f.name) &&
              Mentions(scan.resetAll, f.owner + "::ResetClassWideState");
    }
    if (!reset)
      missing.push_back(f.path + ": " + (f.owner.empty() ? "" : f.owner + "::") + f.name +
                        " is class-wide, but ResetAllClassWideState() does not put it back");
  }
  return missing;
}

std::vector<SourceFile> GameSources() {
  const std::filesystem::path src = std::filesystem::path(TT_SOURCE_DIR) / "src";
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::filesystem::path rel = std::filesystem::relative(entry.path(), src);
    if (*rel.begin() == "platform") continue;
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back({rel.generic_string(), text.str()});
  }
  return files;
}

TEST(ClassWideState, EveryFieldOfTheGameIsPutBackByTheResetOfAll) {
  const std::vector<SourceFile> files = GameSources();
  ASSERT_GT(files.size(), 50u) << "the game's sources were not found under " << TT_SOURCE_DIR;
  std::string report;
  for (const std::string& line : FieldsNotReset(files))
    report += line + "\n";
  EXPECT_EQ(report, "");

  // The scan sees the fields it is meant to: every class whose reset the reset of all calls has a
  // field the scan found.
  const Scan scan = ScanAll(files);
  ASSERT_FALSE(scan.resetAll.empty()) << "ResetAllClassWideState() was not found";
  const std::regex kCall(R"((\w+)::ResetClassWideState\s*\(\s*\))");
  for (std::sregex_iterator it(scan.resetAll.begin(), scan.resetAll.end(), kCall), end; it != end; ++it) {
    const std::string owner = (*it)[1];
    const bool found =
        std::any_of(scan.fields.begin(), scan.fields.end(), [&](const Field& f) { return f.owner == owner; });
    EXPECT_TRUE(found) << owner << " is reset, but the scan found none of its fields";
  }
}

// The scan on small sources: what it must report and what it must let pass.
TEST(ClassWideState, TheScanFindsFieldsThatAreNotPutBack) {
  const std::string resetAll =
      "void ResetAllClassWideState() {\n  Counter::ResetClassWideState();\n  gLoose = 0;\n}\n";
  struct Case {
    const char* name;
    std::string source;
    std::vector<std::string> missing;
  };
  const Case cases[] = {
      {"a member its class resets",
       "class Counter {\n static inline int turns = 0;\n static void ResetClassWideState() { turns = 0; "
       "}\n};\n",
       {}},
      {"a member its class forgets",
       "class Counter {\n static inline int turns = 0;\n static inline bool on{false};\n"
       " static void ResetClassWideState() { turns = 0; }\n};\n",
       {"x.h: Counter::on is class-wide, but ResetAllClassWideState() does not put it back"}},
      {"a class whose reset is never called",
       "class Other {\n static inline float h = 0;\n static void ResetClassWideState() { h = 0; }\n};\n",
       {"x.h: Other::h is class-wide, but ResetAllClassWideState() does not put it back"}},
      {"a member declared here and reset in the source file",
       "class Counter {\n public:\n  static int turns;\n  static void ResetClassWideState();\n};\n"
       "void Counter::ResetClassWideState() {\n  turns = 0;\n}\n",
       {}},
      {"a member defined outside its class and never reset",
       "class Other {\n private:\n  static std::string last;\n};\nstd::string Other::last;\n",
       {"x.h: Other::last is class-wide, but ResetAllClassWideState() does not put it back"}},
      {"a mutable variable at namespace scope",
       "namespace tt {\nnamespace {\nstd::string lastName;\nint gLoose = 0;\n}\n}\n",
       {"x.h: lastName is class-wide, but ResetAllClassWideState() does not put it back"}},
      {"constants, events, functions and the locals of a function",
       "namespace tt {\nconst std::string kName = \"x\";\nconstexpr int kN = 3;\nstatic const float kF = 1;\n"
       "namespace events {\ninline AudioEvent OnPlay{\"Audio.OnPlay\"};\n}\n"
       "class Counter {\n static inline Event<> OnZero{\"Counter.OnZero\"};\n"
       " static constexpr int kMax = 5;\n static inline const std::string kWord = \"static inline int no = "
       "0;\";\n"
       " static int Twice(int n);\n static void ResetClassWideState() {}\n};\n"
       "int Counter::Twice(int n) {\n  static int calls = 0;\n  return 2 * n + calls;\n}\n}\n",
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldsNotReset({{"x.h", c.source}, {"all.cpp", resetAll}}), c.missing) << c.name;
  }
}

}  // namespace
}  // namespace tt
