/*
 * Plans one job for each recipe file, which turns a published JSON list into one of the game's.
 * PlanCodeLists reads both the recipe and its source while planning, because the job's key is a
 * digest of their contents, and the job later works from those same copies. BuildList puts the
 * recipe's own items first and then adds the published records as Convert reshapes them.
 */
#include "jobs/code_list_jobs.h"

#include "support/source_error.h"
#include "support/text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// Part of every key here. Raise it when the conversion changes, or lists built the old way still
// count as current.
constexpr int RECIPE_VERSION = 1;

/// A code as the name of its enumerator: "en" is "EN", "840" is "_840", and the range "qaa-qtz" is "QAA".
std::string EnumeratorName(std::string code) {
    code = code.substr(0, code.find('-'));
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return std::isdigit(code.at(0)) ? "_" + code : code;
}

/// Each of our members takes the first of its sources that the published record has.
Json Convert(const Json& published, const Json& members) {
    Json record;
    for (const auto& [name, sources] : members.items()) {
        for (const std::string source : sources) {
            // The sources are tried in order and the first hit stays. A member with no source in
            // the record is left out.
            if (published.contains(source) && !record.contains(name)) {
                const std::string value = published[source];
                record[name] = name == "Name" ? value : EnumeratorName(value);
            }
        }
    }
    return record;
}

std::string BuildList(const Json& recipe, const std::string& source) {
    const Json published = Json::parse(source).front();
    Json items = recipe.value("Items", Json::array());
    for (const Json& record : published) {
        items.push_back(Convert(record, recipe.at("Members")));
    }
    return Json{{"Items", items}}.dump();
}

} // namespace

void PlanCodeLists(const Path& folder, Plan& plan) {
    for (const Path& file : ListFiles(folder)) {
        Attempt(file, plan.errors, [&] {
            const Json recipe = Json::parse(ReadFile(file));
            const std::string source = ReadFile(recipe.at("Source").get<std::string>());
            const std::string target = "Configs/Localization" / file.filename();
            const std::string inputs = fmt::format("codes {} {} {} {}", RECIPE_VERSION, target, recipe.dump(), source);
            plan.jobs.push_back({file, Digest(inputs), [=] { return Outputs{{target, BuildList(recipe, source)}}; }});
        });
    }
}
