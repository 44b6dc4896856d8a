// Build tool: turns a .sql file or a resources/ folder into OUTPUT.h and OUTPUT.cpp. It runs in src/.
//
//   embed sql FILE OUTPUT
//   embed resources FOLDER OUTPUT
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string. Write relies on this to see an output
// that does not exist yet as different from its new content.
std::string Read(const fs::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// An unchanged file keeps its date, so that editing a statement's text recompiles none of its users.
void Write(const fs::path& path, const std::string& content)
{
    // The stream below creates no folders, so the output's folder has to exist first.
    fs::create_directories(path.parent_path());
    if (Read(path) != content)
        std::ofstream(path, std::ios::binary) << content;
}

// Gives the bytes as C++ string literals. A line break closes one literal and opens the next on a
// new line, and the compiler joins them again: the bytes of a, newline, b become "a\n" and "b" on
// two lines.
std::string Literal(const std::string& bytes)
{
    std::string literal = "\"";
    // The byte is unsigned so that values above 127 compare as greater than '~' and print as three
    // octal digits, not as a negative number.
    for (const unsigned char byte : bytes) {
        if (byte == '\n') {
            literal += "\\n\"\n\"";
        } else if (byte < ' ' || byte > '~' || byte == '"' || byte == '\\' || byte == '?') {
            // Room for the backslash, three octal digits and the terminator. An octal escape ends
            // after three digits, so a digit that follows in the data is not swallowed: byte 195
            // and then "1" gives \3031, which reads back as those two characters. A hexadecimal
            // escape would run on.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            literal += escape;
        } else {
            literal += static_cast<char>(byte);
        }
    }
    return literal + '"';
}

struct Statement {
    std::string name;
    std::string text;
};

// Comment lines are for the reader of the file: they are not sent to the database.
std::vector<Statement> ReadStatements(const fs::path& file)
{
    const std::string heading = "-- name:";
    std::vector<Statement> statements;
    std::istringstream lines(Read(file));
    for (std::string line; std::getline(lines, line);) {
        // The heading begins with "--" itself, so it is tested before comment lines are dropped.
        // The name is the first word after it, and lines before the first heading belong to no
        // statement and are skipped.
        if (line.starts_with(heading))
            std::istringstream(line.substr(heading.size())) >> statements.emplace_back().name;
        else if (!statements.empty() && !line.starts_with("--"))
            statements.back().text += line + '\n';
    }
    // Also removes the carriage returns that the binary read keeps at the end. For a text with
    // nothing else in it, the search gives npos, which plus one is 0, so the whole text is erased.
    for (auto& statement : statements)
        statement.text.erase(statement.text.find_last_not_of(" \r\n") + 1);
    return statements;
}

void EmbedSql(const fs::path& file, const std::string& output)
{
    // orders.sql gives the struct orders_sql, with one static member for each statement. The
    // generated source includes its header by the input's path plus ".h", so OUTPUT has to put the
    // header where that include finds it.
    const std::string type = file.stem().string() + "_sql";
    std::string header = "#pragma once\n#include \"platform/data/SqlText.h\"\nstruct " + type + " {\n";
    std::string source = "#include \"" + file.generic_string() + ".h\"\n";
    for (const auto& [name, text] : ReadStatements(file)) {
        header += "    static const SqlText " + name + ";\n";
        source += "const SqlText " + type + "::" + name + "{\"" + name + "\",\n" + Literal(text) + "};\n";
    }
    Write(output + ".h", header + "};\n");
    Write(output + ".cpp", source);
}

void EmbedResources(const fs::path& folder, const std::string& output)
{
    const fs::path root = folder / "resources";
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // Directory iteration has no defined order. Sorting gives the same output for the same files,
    // so that Write can leave it untouched.
    std::ranges::sort(files);

    // The folder becomes part of an identifier: a/b gives a_b_resources().
    std::string function = "Resources " + folder.generic_string() + "_resources()";
    std::ranges::replace(function, '/', '_');
    const std::string include = "#include \"platform/core/Resources.h\"\n";

    std::string source = include + function + "\n{\nstatic constexpr Resource files[] = {\n";
    for (const auto& file : files) {
        // The size is written beside the literal because the bytes may contain zeros, at which a
        // length taken from the literal as a C string would stop.
        const std::string bytes = Read(file);
        source += "{" + Literal(file.lexically_relative(root).generic_string()) + ", {" + Literal(bytes) + ", " +
                  std::to_string(bytes.size()) + "}},\n";
    }
    Write(output + ".h", "#pragma once\n" + include + function + ";\n");
    Write(output + ".cpp", source + "};\nreturn Resources{files};\n}\n");
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong number of arguments leaves the kind empty, which ends in the usage message and exit
    // code 2, as an unknown kind does.
    const std::string kind = argc == 4 ? argv[1] : "";
    if (kind == "sql") {
        EmbedSql(argv[2], argv[3]);
    } else if (kind == "resources") {
        EmbedResources(argv[2], argv[3]);
    } else {
        std::fputs("usage: embed sql|resources INPUT OUTPUT\n", stderr);
        return 2;
    }
}
