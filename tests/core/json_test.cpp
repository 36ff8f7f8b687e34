/*
 * Covers two ways of reading JSON and the configuration files of the engine. jsonDecode is
 * lenient, gives null for text it can't read and leaves its outcome in shared state, so the
 * success flag and error index have to be read before the next decode. JsonConvert throws instead.
 * JSONFile picks a resource by store and project, reads it and changes single values by path.
 */
#include "core/json/json_convert.h"
#include "core/json/json_file.h"
#include "core/json/orvik_json.h"
#include "core/values/conversion_errors.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

#include <limits>
#include <set>

namespace {

using namespace std::string_literals;
using Json = EngineTest;
using OrvikJson::jsonDecode;
using OrvikJson::jsonEncode;

TEST_F(Json, ReadsLenientlyAndWritesOneExactForm) {
    // Stray or missing commas are forgiven, the last of two equal keys wins and text after the
    // first complete value is ignored. An unknown escape loses its backslash and letter, so \x41
    // leaves 41. Writing escapes characters outside printable ASCII, even a lone surrogate, which
    // thus survives the round trip.
    const std::pair<std::string, std::string> cases[] = {
        {R"( { "a" : 1, "b" : [ true,null ] } )", R"({"a":1, "b":[true, null]})"},
        {R"({,"a":1 "b":2,,})", R"({"a":1, "b":2})"},
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {"[,1,,2 3,]", "[1, 2, 3]"},
        {"[1,2]\0signature"s, "[1, 2]"},
        {"truex", "true"},
        {"[-0.5e1, 5-, -.5, 5.]", "[-5, -5, -0.5, 5]"},
        {"\"line\nbreak \\x41 \\/\"", R"("line\nbreak 41 /")"},
        {R"("\u00E9\ud83d\ude00 \udc00\u007f")", R"("\u00e9\ud83d\ude00 \udc00\u007f")"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(jsonEncode(jsonDecode(text)), written);
        EXPECT_TRUE(OrvikJson::lastDecodeSuccessful()) << text;
    }
    EXPECT_EQ(jsonDecode(R"("\u00e9\ud83d\ude00")").As<std::string>(), "é😀");
    EXPECT_TRUE(jsonDecode("7").Is<double>());
}

TEST_F(Json, MalformedTextGivesNullAndARecord) {
    // The last case is a hundred thousand open brackets: such depth has to end in an ordinary
    // failure and not use up the call stack.
    const std::string cases[] = {"",          " ",           "[1,2",   "{a:1}", R"({"a":{"b" 1}})",
                                 R"("\u12")", R"("\uZZZZ")", R"("a\)", "1-2",   "--1",
                                 "-",         "1e",          "1e999",  "[}",    std::string(100000, '[')};
    for (const std::string& text : cases) {
        EXPECT_TRUE(jsonDecode(text).IsNull()) << text.substr(0, 20);
        EXPECT_FALSE(OrvikJson::lastDecodeSuccessful()) << text.substr(0, 20);
    }
    jsonDecode("[1?456789]");
    EXPECT_EQ(OrvikJson::getLastErrorIndex(), 2);
    EXPECT_EQ(OrvikJson::getLastErrorSnippet(), "[1?456789]");

    // Valid JSON of another kind gives an empty table, not null, and counts as a successful
    // decode.
    EXPECT_TRUE(OrvikJsonExtensions::hashtableFromJson("[1]")->empty());
    EXPECT_TRUE(OrvikJson::lastDecodeSuccessful());
}

TEST_F(Json, NumbersHaveFifteenDigitsOrSeventeen) {
    // Fifteen digits are used where they read back as the same double, otherwise seventeen. The
    // float 0.1f widens to a double that isn't 0.1 and needs the longer form. Exponents appear
    // below 0.0001 and from 1e15 on; infinity and NaN, which JSON lacks, become null.
    const std::pair<Boxed, std::string> cases[] = {
        {1.0, "1"},
        {0.1, "0.1"},
        {0.1f, "0.10000000149011612"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
    };
    for (const auto& [number, written] : cases) {
        EXPECT_EQ(jsonEncode(number), written);
    }
}

TEST_F(Json, WritesTypedValuesAndRefusesTheUnknown) {
    enum class eSize { LARGE = 3 };
    struct Unknown {};
    const std::map<std::string, std::vector<int>> scores{{"a", {1, 2}}};
    EXPECT_EQ(jsonEncode(MakeList({eSize::LARGE, 'c', scores, std::set<std::string>{"x"}})),
              R"([3, "c", {"a":[1, 2]}, ["x"]])");
    EXPECT_EQ(jsonEncode(MakeTable({{"deep", MakeList({Unknown()})}})), std::nullopt);

    const TablePtr loop = MakeTable();
    loop->Set("self", loop);
    EXPECT_EQ(jsonEncode(loop), std::nullopt);
    // Drops the table's reference to itself, which would otherwise keep it alive.
    loop->clear();
}

TEST_F(Json, SortsKeysAsADictionaryDoesAndIndents) {
    // Keys sort by letter before case, so C follows b; by character code it would come first.
    // Inner tables are sorted too.
    EXPECT_EQ(jsonEncode(jsonDecode(R"({"b":{"z":1,"y":2},"C":0,"a":0})"), false, true),
              R"({"a":0, "b":{"y":2, "z":1}, "C":0})");
    EXPECT_EQ(jsonEncode(jsonDecode(R"({"a \" b":"\\", "c":[1, {}]})"), true),
              "{\n    \"a \\\" b\": \"\\\\\",\n    \"c\": [\n        1,\n        {\n            \n        }\n    ]\n}");
}

TEST_F(Json, TypedRecordsAreFlattenedByPath) {
    // An empty array has nothing below it, so it is kept as a leaf itself: a.b[0].c, a.b[1] and d
    // make three.
    const auto leaves = JsonConvert::FlattenJson(R"({"a":{"b":[{"c":1},[]]},"d":"x"})");
    ASSERT_EQ(leaves.size(), 3U);
    EXPECT_EQ(leaves.at("a.b[0].c"), 1);
    EXPECT_TRUE(leaves.contains("a.b[1]"));
    EXPECT_EQ(JsonConvert::Serialize(JsonConvert::Deserialize<std::vector<int>>("[4]")), "[\n    4\n]");
    EXPECT_THROW(JsonConvert::Parse(std::string(100000, '[')), FormatError);
}

using ConfigurationFile = EngineTest;

TEST_F(ConfigurationFile, PrefersTheCopyOfTheStoreAndProject) {
    EXPECT_EQ(JSONFile::DefaultPathWithKey("Oven"), std::nullopt);
    Provide("Configs/Oven.json", "{}");
    Provide("Configs/Oven_GooglePlay.json", "{}");
    EXPECT_EQ(JSONFile::DefaultPathWithKey("Oven"), "Configs/Oven_GooglePlay");
    EXPECT_EQ(JSONFile::DefaultPathWithKey("Oven", false), "Configs/Oven");

    Provide("ProjectNaming/UniqueProjectIdentifier.xml", R"(<UniqueProjectIdentifier m_UniqueIdentifier="Winter"/>)");
    // Once the project has an identifier, the copy for the store alone is passed over, and the
    // plain file serves until there is one for both store and project.
    Restart();
    EXPECT_EQ(JSONFile::DefaultPathWithKey("Oven"), "Configs/Oven");
    Provide("Configs/Oven_GooglePlay_Winter.json", "{}");
    EXPECT_EQ(JSONFile::DefaultPathWithKey("Oven"), "Configs/Oven_GooglePlay_Winter");
}

TEST_F(ConfigurationFile, ReadsResourcesAndFilesWithoutConverting) {
    Provide("Configs/Oven_GooglePlay.json", R"({"Heat":-2.9, "On":true, "Name":"A&#66;&#x43; AT&#T", ":hash":"h"})");
    JSONFile file;
    file.Initialize("Configs/Oven_GooglePlay");
    EXPECT_EQ(file.FileKey(), "Oven");
    EXPECT_EQ(file.GetIntValue("Heat"), -2);
    EXPECT_EQ(file.GetIntValue("Missing", 5), 5);
    EXPECT_EQ(file.GetStringValue("Name"), "ABC AT&#T");
    EXPECT_THROW(file.GetIntValue("On"), InvalidCastError);

    const Files::Path cached = DataFolder() / "Freezer.json";
    file.Initialize(cached.string());
    // The file doesn't exist yet and the text is empty. Neither wipes the values read before, so
    // the old hash remains.
    file.ParseFromString("");
    EXPECT_EQ(file.GetHash(), "h");

    Files::Write(cached, R"({"Cold":1})");
    file.Initialize(cached.string());
    EXPECT_EQ(file.FileKey(), "Freezer");
    EXPECT_EQ(file.ToJson(), R"({"Cold":1})");
}

TEST_F(ConfigurationFile, ChangesOnlyExistingNestedValuesAndKeepsTheirKind) {
    JSONFile file;
    file.ParseFromString(R"({"a":{"b":1}, "list":[1, 2], "items":[{"v":1}, {"v":"x"}, 3], "tags":[]})");
    // Values keep their kind: the text 7 becomes a number in a.b, and 9 becomes text in the second
    // item. The path items.v reaches the tables in the list that have v and leaves the 3 alone. A
    // new key such as a.c or an index past the end such as list[2] adds nothing, and p,q is split
    // to fill the empty list.
    const std::pair<const char*, Boxed> changes[] = {{"a.b", "7"},   {"a.b", "x"},   {"a.c", 1},      {"list[0]", 5},
                                                     {"list[2]", 5}, {"items.v", 9}, {"tags", "p,q"}, {"a", 1}};
    for (const auto& [path, value] : changes) {
        JSONFile::SetNestedValue(path, *file.Values(), value);
    }
    EXPECT_EQ(file.ToJson(), R"({"a":{"b":7}, "list":[5, 2], "items":[{"v":9}, {"v":"9"}, 3], "tags":["p", "q"]})");
    EXPECT_TRUE(WasLogged("Unable to convert \"x\""));
    EXPECT_TRUE(WasLogged("is unsupported"));
}

} // namespace
