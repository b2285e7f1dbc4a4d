// lettrix-find run in-process on the rows of find-table.txt: each row a
// command line, its standard input, the standard output and the status it
// must give, and a pattern its standard error must match. The rows run the
// very function the program's main() calls, beside a copy of the small,
// untidy list find-mixed.txt (as the default list wordm.txt) and its levels.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Commands.h"
#include "tests/support/TestFiles.h"

namespace lettrix::cli {
namespace {

const std::filesystem::path kFixtures = LETTRIX_FIXTURES_DIR;
const std::filesystem::path kTable = LETTRIX_FIND_TABLE;

struct Row {
    std::string name;
    std::string arguments;  // shell words, as the table writes them
    std::string input, output;
    int status = 0;
    std::string error;  // an extended regular expression, or ""
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// \n, \t, \r, \0 and \xHH, as printf %b reads them.
std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'n')
            out += '\n';
        else if (c == 't')
            out += '\t';
        else if (c == 'r')
            out += '\r';
        else if (c == '0')
            out += '\0';
        else if (c == 'x' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += '\\';
            out += c;
        }
    }
    return out;
}

// The words of a shell command line: blanks part them; single quotes keep
// everything, double quotes all but \" and \\; $fixtures and $scratch are
// the folders outside single quotes.
std::vector<std::string> shellWords(const std::string& line, const std::string& scratch) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            if (word) words.push_back(*word);
            word.reset();
            continue;
        }
        if (!word) word.emplace();
        if (c == '\'') {
            const std::size_t end = line.find('\'', i + 1);
            word->append(line, i + 1, end - i - 1);
            i = end;
        } else if (c == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                *word += line[i];
            }
        } else if (c == '\\' && i + 1 < line.size()) {
            *word += line[++i];
        } else if (line.compare(i, 9, "$fixtures") == 0) {
            *word += kFixtures.string();
            i += 8;
        } else if (line.compare(i, 8, "$scratch") == 0) {
            *word += scratch;
            i += 7;
        } else {
            *word += c;
        }
    }
    if (word) words.push_back(*word);
    return words;
}

std::vector<Row> tableRows() {
    std::vector<Row> rows;
    std::ifstream in(kTable);
    if (!in) ADD_FAILURE() << "cannot read " << kTable;
    std::string line;
    while (std::getline(in, line)) {
        if (trimmed(line).empty() || line.front() == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '|');)
            fields.push_back(trimmed(field));
        if (line.back() == '|') fields.emplace_back();
        if (fields.size() != 6) {
            ADD_FAILURE() << "row not of six fields: " << line;
            continue;
        }
        rows.push_back({fields[0], fields[1], unescaped(fields[2]), unescaped(fields[3]),
                        std::stoi(fields[4]), fields[5]});
    }
    return rows;
}

// The program's folder: the list and levels the rows expect by default.
const std::filesystem::path& programFolder() {
    static const testing::ProcessDir own("lettrix-table");
    static const std::filesystem::path folder = [] {
        std::filesystem::create_directories(own.path() / "prog");
        std::filesystem::create_directories(own.path() / "scratch");
        std::filesystem::copy_file(kFixtures / "find-mixed.txt", own.path() / "prog/wordm.txt");
        std::filesystem::copy_file(kFixtures / "find-mixed-levels.txt",
                                   own.path() / "prog/commonness.txt");
        return own.path();
    }();
    return folder;
}

class CommandTable : public ::testing::TestWithParam<Row> {};

TEST_P(CommandTable, GivesTheOutputAndStatusOfTheRow) {
    const Row& row = GetParam();
    setenv("WNSEARCHDIR", (kFixtures / "wordnet").c_str(), 1);
    const std::filesystem::path folder = programFolder();
    std::istringstream in(row.input);
    std::ostringstream out, err;
    const int status = runLettrixFind(shellWords(row.arguments, (folder / "scratch").string()),
                                      folder / "prog", {in, out, err}, "test");
    // The table leaves the last line end out, as $(...) does.
    std::string got = out.str();
    while (!got.empty() && got.back() == '\n')
        got.pop_back();
    EXPECT_EQ(got, row.output);
    EXPECT_EQ(status, row.status) << err.str();
    if (!row.error.empty()) {
        EXPECT_TRUE(std::regex_search(err.str(), std::regex(row.error, std::regex::extended)))
            << err.str() << " does not match " << row.error;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandTable, ::testing::ValuesIn(tableRows()),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name + "_" + std::to_string(test.index);
                         });

}  // namespace
}  // namespace lettrix::cli
