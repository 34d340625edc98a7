/*
 * Reads the modules under src/ with their module.cmake files and turns each breach of the layer
 * rules into a Finding. Check builds a Checker, whose Run first collects modules, halves and
 * outside libraries, then tests declarations, includes and cycles against them. The CMake and
 * include readers are small text scanners that work on tokens or single lines, without running
 * CMake or a preprocessor. Both cycle checks share one graph search, once over modules and once
 * over halves. Findings gather in one list that is sorted at the end, so the output does not
 * depend on the order in which folders are listed.
 */
#include "LayerCheck.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

namespace layercheck {

namespace fs = std::filesystem;

namespace {

// One declared dependency and where module.cmake names it.
struct Dependency {
    std::string name;
    int line = 0;
};

// What is known of one module once its folder has been read. The same dependencies are kept twice:
// deps holds them in file order with their lines for reporting, declared holds the bare names for
// quick lookup while checking includes.
struct Module {
    std::string name;      // "gameplay_board", or "app" for the composition root
    fs::path dir;          // relative to the repository root
    fs::path moduleCmake;  // relative; empty when missing
    std::vector<Dependency> deps;
    std::set<std::string> declared;
};

// A file that cannot be opened reads as empty text, which the callers see as a file without
// tokens.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first matching entry wins, so the order of kLayers counts: "gameplay_contracts" gets rank 3
// because its entry comes before "gameplay_" with rank 4. A name shorter than a prefix simply does
// not match.
std::optional<Layer> LayerOf(std::string_view module) {
    for (const Layer& layer : kLayers) {
        if (module.substr(0, layer.prefix.size()) == layer.prefix) return layer;
    }
    return std::nullopt;
}

// "ui_widgets" gives "ui". A name without an underscore, such as "app", comes back whole, because
// substr takes npos as "to the end".
std::string HalfOf(std::string_view module) {
    return std::string(module.substr(0, module.find('_')));
}

bool IsSource(const fs::path& path) {
    const auto ext = path.extension();
    return ext == ".hpp" || ext == ".cpp" || ext == ".h" || ext == ".cc";
}

// The words and parentheses of a CMake file, with their lines; comments dropped.
struct Token {
    std::string text;
    int line = 0;
};
// Splits on blanks and parentheses, each parenthesis being a token of its own: "set(MODULE_DEPS
// core_math) # x" gives set, (, MODULE_DEPS, core_math and ).
std::vector<Token> CMakeTokens(const std::string& text) {
    std::vector<Token> tokens;
    int line = 1;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) tokens.push_back({word, line});
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '#') {
            // A comment also ends the word before it. The skip stops short of the newline, so the
            // next round of the loop still counts that line.
            flush();
            while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
        } else if (c == '(' || c == ')') {
            flush();
            tokens.push_back({std::string(1, c), line});
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // Flush before counting the newline, or a word at the end of a line would be recorded
            // one line too low.
            flush();
            if (c == '\n') ++line;
        } else {
            word += c;
        }
    }
    // The last word may end with the text itself, with no separator after it to flush it.
    flush();
    return tokens;
}

// The short names of outside libraries: set(VOREL_LIB_<name> ...) in the top CMakeLists.txt.
std::set<std::string> OutsideLibraries(const fs::path& repoRoot) {
    std::set<std::string> names;
    const auto tokens = CMakeTokens(ReadFile(repoRoot / "CMakeLists.txt"));
    constexpr std::string_view kPrefix = "VOREL_LIB_";
    // Looks back two tokens for "set" and "(", hence the start at 2. "set(VOREL_LIB_json ...)"
    // yields "json"; the prefix elsewhere, as in a use of the variable, is not taken.
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        const std::string& t = tokens[i].text;
        if (tokens[i - 2].text == "set" && tokens[i - 1].text == "(" && t.rfind(kPrefix, 0) == 0)
            names.insert(t.substr(kPrefix.size()));
    }
    return names;
}

// The words of every set(MODULE_DEPS ...) and list(APPEND MODULE_DEPS ...), with their lines.
std::vector<Dependency> ReadModuleDeps(const fs::path& path) {
    const auto tokens = CMakeTokens(ReadFile(path));
    std::vector<Dependency> deps;
    // The bound guarantees that the tokens at i + 1 and i + 2 exist. Stepping over APPEND can
    // still run off the end, which is why at is tested again before use.
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i + 1].text != "(") continue;
        std::size_t at = i + 2;
        if (tokens[i].text == "list" && tokens[at].text == "APPEND")
            ++at;
        else if (tokens[i].text != "set")
            continue;
        if (at >= tokens.size() || tokens[at].text != "MODULE_DEPS") continue;
        for (++at; at < tokens.size() && tokens[at].text != ")"; ++at)
            deps.push_back({tokens[at].text, tokens[at].line});
        // Continue from the closing parenthesis, so the collected names are not scanned again as
        // commands. Several blocks add up: a set with a and b followed by an APPEND of c gives a,
        // b, c.
        i = at;
    }
    return deps;
}

// The path of a quoted include on this line ("#include \"a/b.hpp\""), or none.
std::optional<std::string> QuotedInclude(const std::string& line) {
    // Blanks before and after the '#' are accepted. A line whose first visible character is
    // something else, such as a "//" comment, gives none, and so does an include in angle
    // brackets.
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    constexpr std::string_view kInclude = "include";
    if (i == std::string::npos || line.compare(i, kInclude.size(), kInclude) != 0) return std::nullopt;
    i = line.find_first_not_of(" \t", i + kInclude.size());
    if (i == std::string::npos || line[i] != '"') return std::nullopt;
    const std::size_t end = line.find('"', i + 1);
    if (end == std::string::npos) return std::nullopt;
    // For #include "a/b.hpp" the quotes stand at 9 and 17, so this takes the 7 characters from 10
    // on.
    return line.substr(i + 1, end - i - 1);
}

// Holds the state of one pass over the tree. Run hands its findings away at the end, so a Checker
// serves for a single Run.
class Checker {
public:
    explicit Checker(fs::path repoRoot) : root_(std::move(repoRoot)) {}

    std::vector<Finding> Run() {
        // All modules and libraries must be known before the first check; otherwise a dependency
        // on a module not yet read would be reported as unknown.
        FindModules();
        libraries_ = OutsideLibraries(root_);
        for (auto& [name, module] : modules_) CheckDeclarations(module);
        for (auto& [name, module] : modules_) CheckIncludes(module);
        CheckCycles();
        CheckHalves();
        std::sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
            return std::tie(a.file, a.line, a.message) < std::tie(b.file, b.line, b.message);
        });
        return std::move(findings_);
    }

private:
    void Report(fs::path file, int line, std::string message) {
        findings_.push_back({std::move(file), line, std::move(message)});
    }

    // A module without module.cmake is reported but still registered, so that others can refer to
    // it. Its declared set is empty, so its own includes of other modules are reported as
    // undeclared.
    void AddModule(std::string name, const fs::path& dir) {
        Module module;
        module.name = name;
        module.dir = fs::relative(dir, root_);
        if (fs::exists(dir / "module.cmake")) {
            module.moduleCmake = module.dir / "module.cmake";
            module.deps = ReadModuleDeps(dir / "module.cmake");
            for (const Dependency& d : module.deps) module.declared.insert(d.name);
        } else {
            Report(module.dir, 0, "module " + name + " has no module.cmake declaring its dependencies");
        }
        modules_.emplace(std::move(name), std::move(module));
    }

    void FindModules() {
        const fs::path src = root_ / "src";
        std::vector<fs::path> halves;
        for (const auto& entry : fs::directory_iterator(src)) {
            if (entry.is_directory()) halves.push_back(entry.path());
        }
        std::sort(halves.begin(), halves.end());
        for (const fs::path& half : halves) {
            const std::string halfName = half.filename().string();
            // Recorded before the layer test, so that an include from a folder in no layer is
            // still recognised as pointing into src/ and reported as naming no module.
            halves_.insert(halfName);
            if (halfName == "app") {
                AddModule("app", half);
                continue;
            }
            // The underscore is added because the prefixes carry it: "ui" alone would not match
            // "ui_".
            if (!LayerOf(halfName + "_")) {
                Report(fs::relative(half, root_), 0, "the folder " + halfName + " stands in no layer");
                continue;
            }
            for (const auto& entry : fs::directory_iterator(half)) {
                if (entry.is_directory()) {
                    // src/ui/widgets becomes "ui_widgets", the same form that ModuleOfInclude
                    // builds from an include path.
                    AddModule(halfName + "_" + entry.path().filename().string(), entry.path());
                } else if (IsSource(entry.path())) {
                    Report(fs::relative(entry.path(), root_), 0, "the file lies in no module folder of " + halfName);
                }
            }
        }
    }

    static std::string RankText(const std::string& module) {
        const auto layer = LayerOf(module);
        return layer ? std::string(layer->name) : std::string("no layer");
    }

    void CheckDeclarations(const Module& module) {
        const auto own = LayerOf(module.name);
        for (const Dependency& dep : module.deps) {
            if (libraries_.count(dep.name)) continue;
            if (dep.name == module.name) continue;
            if (!modules_.count(dep.name)) {
                Report(module.moduleCmake, dep.line,
                       module.name + " declares " + dep.name + ", which is neither a module nor an outside library");
                continue;
            }
            const auto theirs = LayerOf(dep.name);
            // Equal ranks pass: a ui module (2) may declare a framework one (2) but not
            // gameplay_contracts (3). Whether the halves of one layer depend on each other both
            // ways is left to CheckHalves.
            if (own && theirs && theirs->rank > own->rank) {
                Report(module.moduleCmake, dep.line,
                       module.name + " (layer " + std::string(own->name) + ") declares " + dep.name + " (layer " +
                           std::string(theirs->name) + "), which stands above it");
            }
        }
    }

    // The module a quoted include names, or none for a header of no module ("nlohmann/json.hpp").
    std::optional<std::string> ModuleOfInclude(const std::string& path) const {
        // "ui/widgets/X.hpp" gives "ui_widgets" and "app/X.hpp" gives "app". A path without a
        // slash, with an unknown first folder, or with a file directly in a half gives none and is
        // not checked further.
        const auto first = path.find('/');
        if (first == std::string::npos) return std::nullopt;
        const std::string half = path.substr(0, first);
        if (half == "app") return std::string("app");
        if (!halves_.count(half)) return std::nullopt;
        const auto second = path.find('/', first + 1);
        if (second == std::string::npos) return std::nullopt;
        return half + "_" + path.substr(first + 1, second - first - 1);
    }

    void CheckIncludes(const Module& module) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_ / module.dir)) {
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        const auto own = LayerOf(module.name);
        for (const fs::path& file : files) {
            std::ifstream in(file);
            const fs::path relative = fs::relative(file, root_);
            int lineNumber = 0;
            for (std::string line; std::getline(in, line);) {
                ++lineNumber;
                const auto included = QuotedInclude(line);
                if (!included) continue;
                const std::string& header = *included;
                if (header.rfind("../", 0) == 0) {
                    Report(relative, lineNumber, "includes " + header + " by a relative path out of its folder");
                    continue;
                }
                const auto target = ModuleOfInclude(header);
                if (!target || *target == module.name) continue;
                if (!modules_.count(*target)) {
                    Report(relative, lineNumber, "includes " + header + ", but there is no module " + *target);
                    continue;
                }
                // Collects up to two reasons so that one include line yields one finding. The
                // layer is tested even when the module is declared, so a declared but higher
                // module is reported here as well as at its declaration.
                std::string why;
                if (!module.declared.count(*target))
                    why = "which the module.cmake of " + module.name + " does not declare";
                const auto theirs = LayerOf(*target);
                if (own && theirs && theirs->rank > own->rank) {
                    why += std::string(why.empty() ? "" : ", and ") + "whose layer (" + std::string(theirs->name) +
                           ") stands above " + module.name + "'s (" + std::string(own->name) + ")";
                }
                if (!why.empty()) Report(relative, lineNumber, "includes " + header + " of " + *target + ", " + why);
            }
        }
    }

    // Strongly connected parts of a graph (Tarjan); only those of more than one node.
    static std::vector<std::vector<std::string>> Cycles(const std::map<std::string, std::set<std::string>>& graph) {
        // index numbers nodes in visiting order; low is the smallest index found to be reachable
        // within the open part. With a -> b -> a and c -> a, b lowers its low to a's 0, so a
        // closes the part {a, b}; c then stands alone and is dropped.
        std::map<std::string, int> index, low;
        std::set<std::string> onStack;
        std::vector<std::string> stack;
        std::vector<std::vector<std::string>> parts;
        int counter = 0;
        std::function<void(const std::string&)> visit = [&](const std::string& v) {
            index[v] = low[v] = counter++;
            stack.push_back(v);
            onStack.insert(v);
            if (auto it = graph.find(v); it != graph.end()) {
                for (const std::string& w : it->second) {
                    if (!index.count(w)) {
                        visit(w);
                        low[v] = std::min(low[v], low[w]);
                    } else if (onStack.count(w)) {
                        // A node already off the stack belongs to a finished part and must not
                        // lower low, or separate parts would merge.
                        low[v] = std::min(low[v], index[w]);
                    }
                }
            }
            // Only the first visited node of a part keeps low equal to index; the others stay on
            // the stack for it to pop.
            if (low[v] != index[v]) return;
            std::vector<std::string> part;
            for (;;) {
                std::string w = stack.back();
                stack.pop_back();
                onStack.erase(w);
                part.push_back(w);
                if (w == v) break;
            }
            if (part.size() > 1) {
                std::sort(part.begin(), part.end());
                parts.push_back(std::move(part));
            }
        };
        for (const auto& [v, edges] : graph) {
            if (!index.count(v)) visit(v);
        }
        std::sort(parts.begin(), parts.end());
        return parts;
    }

    // One closed path through a strongly connected part, from its first node: "a -> b -> a".
    static std::vector<std::string> PathThrough(const std::map<std::string, std::set<std::string>>& graph,
                                                const std::vector<std::string>& part) {
        // Needs a part from Cycles: there each node can reach the first one, so the walk finds its
        // way back. The result may leave out some nodes of the part, since it ends at the first
        // closed path.
        const std::set<std::string> inPart(part.begin(), part.end());
        const std::string start = part.front();
        std::vector<std::string> path{start};
        std::set<std::string> seen{start};
        std::function<bool(const std::string&)> walk = [&](const std::string& v) {
            // at() throws for a node without an entry, so whoever builds the graph must give each
            // node one, even without edges.
            for (const std::string& w : graph.at(v)) {
                if (!inPart.count(w)) continue;
                if (w == start) {
                    path.push_back(w);
                    return true;
                }
                if (seen.count(w)) continue;
                seen.insert(w);
                path.push_back(w);
                if (walk(w)) return true;
                // A dead end leaves the path but stays in seen, so it is not tried twice.
                path.pop_back();
            }
            return false;
        };
        walk(start);
        return path;
    }

    std::map<std::string, std::set<std::string>> ModuleGraph() const {
        std::map<std::string, std::set<std::string>> graph;
        for (const auto& [name, module] : modules_) {
            // Creates the entry even when the module has no edges, as PathThrough requires.
            // Libraries, unknown names and a module naming itself add no edge.
            auto& edges = graph[name];
            for (const Dependency& d : module.deps) {
                if (d.name != name && modules_.count(d.name)) edges.insert(d.name);
            }
        }
        return graph;
    }

    // A name declared twice gives the line of its first mention.
    int LineOf(const Module& module, const std::string& dep) const {
        for (const Dependency& d : module.deps) {
            if (d.name == dep) return d.line;
        }
        return 0;
    }

    void CheckCycles() {
        const auto graph = ModuleGraph();
        for (const auto& part : Cycles(graph)) {
            const auto path = PathThrough(graph, part);
            std::string text;
            for (const std::string& m : path) text += (text.empty() ? "" : " -> ") + m;
            const Module& first = modules_.at(path.front());
            // Placed where the first module declares the second. path[1] exists because a part has
            // at least two nodes and the graph holds no edge from a node to itself.
            Report(first.moduleCmake, LineOf(first, path[1]), "the declared dependencies form a cycle: " + text);
        }
    }

    // Finds loops that CheckCycles cannot see: framework_a -> ui_b and ui_c -> framework_d form no
    // cycle of modules, yet framework and ui then depend on each other.
    void CheckHalves() {
        // Edges between different halves of one layer, each with one module edge that makes it.
        std::map<std::string, std::set<std::string>> graph;
        std::map<std::pair<std::string, std::string>, std::string> example;
        for (const auto& [name, module] : modules_) {
            const auto own = LayerOf(name);
            for (const Dependency& d : module.deps) {
                const auto theirs = modules_.count(d.name) ? LayerOf(d.name) : std::nullopt;
                if (!own || !theirs || own->rank != theirs->rank) continue;
                const std::string from = HalfOf(name), to = HalfOf(d.name);
                if (from == to) continue;
                graph[from].insert(to);
                // Gives the target half an entry of its own even if it has no outgoing edge.
                graph[to];
                // emplace keeps the first module edge found for a pair of halves; later ones do
                // not replace it.
                example.emplace(std::pair{from, to}, name + " -> " + d.name);
            }
        }
        for (const auto& part : Cycles(graph)) {
            const auto path = PathThrough(graph, part);
            std::string text;
            // path closes on its first half, so each neighbouring pair is an edge and has its
            // example; the loop stops one short of the end.
            for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                text += (text.empty() ? "" : ", ") + example.at({path[i], path[i + 1]});
            }
            std::string halves;
            for (const std::string& h : part) halves += (halves.empty() ? "" : " and ") + h;
            Report("src", 0, "the halves " + halves + " of one layer depend on each other: " + text);
        }
    }

    fs::path root_;
    // Keyed by module name; the sorted order makes the graph walks and the examples they pick the
    // same on each run.
    std::map<std::string, Module> modules_;
    std::set<std::string> halves_;
    std::set<std::string> libraries_;
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> Check(const fs::path& repoRoot) {
    return Checker(repoRoot).Run();
}

std::string Format(const Finding& finding) {
    std::string text = finding.file.generic_string();
    if (finding.line > 0) text += ":" + std::to_string(finding.line);
    return text + ": error: " + finding.message;
}

}  // namespace layercheck
