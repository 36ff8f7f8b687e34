#include "ads/advertisement_helper.h"
#include "core/values/loose_table.h"
#include "drive/commands/commands.h"
#include "drive/finger.h"
#include "drive/readings.h"
#include "drive/targets.h"
#include "engine/assets/assets.h"
#include "engine/assets/memory_breakdown.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/field_values.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "goals/requests/request_item.h"
#include "goals/requests/request_manager.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_text.h"
#include "persistence/save/save_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "settings/age_gates/age_gate.h"
#include "settings/age_gates/age_gate_view.h"
#include "settings/age_gates/challenges/number_challenges.h"
#include "settings/age_gates/challenges/picture_challenges.h"
#include "settings/age_gates/legacy/legacy_age_gate_ui.h"
#include "settings/rate_this_app/rate_this_app_manager.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <ranges>

namespace Drive {
namespace {

Boxed ParameterValue(const std::string& text) {
    if (text == "true" || text == "false") {
        return text == "true";
    }
    if (const std::optional<int> whole = Strings::ToInt(text)) {
        return *whole;
    }
    if (const std::optional<float> number = Strings::ToFloat(text)) {
        return *number;
    }
    return text;
}

void Shot(Player&, Arguments& words) {
    const std::filesystem::path file = std::filesystem::absolute(words.Word("the file"));
    std::filesystem::create_directories(file.parent_path());
    Screen::Capture().SavePng(file);
}

void Mark(Player& player, Arguments& words) {
    player.MarkStats(words.Word("the mark's name"));
}

void Memory(Player& player, Arguments& words) {
    if (!words.IsEmpty()) {
        player.Output() << words.Word("where it is measured") << ": ";
    }
    player.Output() << MemoryBreakdown::Now().ToText() << std::flush;
}

void MemoryAtPeak(Player& player, Arguments&) {
    player.Output() << "at the peak, " << player.Stats().AtPeakText() << std::flush;
}

/// What each object's renderers fill of the screen as it stands, in screens, the most first: where a frame's pixels go.
void Fills(Player& player, Arguments& words) {
    constexpr int DEFAULT_SHOWN = 20;
    const int shown = words.IsEmpty() ? DEFAULT_SHOWN : Parsed<int>(words.Word("how many objects to show"));
    Screen::SetCountingByObject(true);
    Screen::Capture();
    Screen::SetCountingByObject(false);
    std::map<std::string, ObjectFill> byPath;
    for (const ObjectFill& fill : Screen::Statistics().byObject) {
        ObjectFill& sum = byPath.try_emplace(fill.path, ObjectFill{fill.path}).first->second;
        sum.filledPixels += fill.filledPixels;
        sum.blendedPixels += fill.blendedPixels;
    }
    std::vector<ObjectFill> fills;
    std::ranges::copy(byPath | std::views::values, std::back_inserter(fills));
    std::ranges::sort(fills, std::greater<>(), &ObjectFill::filledPixels);
    const double screen = static_cast<double>(Screen::Width()) * Screen::Height();
    const DrawStatistics& statistics = Screen::Statistics();
    player.Output() << fmt::format("filled {:.2f} blended {:.2f} screens\n", statistics.filledPixels / screen,
                                   statistics.blendedPixels / screen);
    for (const ObjectFill& fill : fills | std::views::take(shown)) {
        player.Output() << fmt::format("{:7.3f} {:7.3f}  {}\n", fill.filledPixels / screen, fill.blendedPixels / screen,
                                       fill.path);
    }
    player.Output() << std::flush;
}

void Tree(Player& player, Arguments& words) {
    for (const SceneObject* root : words.IsEmpty() ? Scenes::AllRoots() : FindObjects(words.Word("a path"))) {
        PrintTree(*root, player.Output());
    }
}

void ShowFields(Player& player, Arguments& words) {
    PrintFields(RequireObject(words.Word("the object's path")), player.Output());
}

void Launch(Player& player, Arguments& words) {
    player.Launch(words.Take("nothing") ? "" : words.Word("the first scene"));
}

void OpenScene(Player& player, Arguments& words) {
    const std::string& name = words.Word("the scene");
    Scenes::LoadNow(name, words.Take("additive") ? eSceneLoadMode::Additive : eSceneLoadMode::Single);
    player.RunFrame();
}

void Spawn(Player& player, Arguments& words) {
    const std::string& path = words.Word("the template");
    const SceneObject* original = Assets::LoadTemplate(path);
    if (original == nullptr) {
        throw Failure("there is no template " + path);
    }
    if (words.IsEmpty()) {
        Instantiate(*original);
    } else {
        Instantiate(*original, Parsed<Vector3>(words.Word("the position")));
    }
    player.RunFrame();
}

constexpr const char* FLOW_NOT_READY = "the flow is not ready; wait with \"until view\" first";

/// The game's flow, once it has started and is between screens.
FlowManager& ReadyFlow() {
    FlowManager* flow = FlowManager::Find();
    if (flow == nullptr || flow->IsBusy()) {
        throw Failure(FLOW_NOT_READY);
    }
    return *flow;
}

/// The rest of the line, as KEY=VALUE words.
TablePtr ReadParameters(Arguments& words) {
    const TablePtr parameters = MakeTable();
    while (!words.IsEmpty()) {
        const std::string& pair = words.Word("a parameter");
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            throw Failure(fmt::format("the parameter \"{}\" is not KEY=VALUE", pair));
        }
        parameters->Set(pair.substr(0, equals), ParameterValue(pair.substr(equals + 1)));
    }
    return parameters;
}

void Action(Player& player, Arguments& words) {
    const std::string& key = words.Word("the action's key");
    const TablePtr parameters = ReadParameters(words);
    FlowManager& flow = ReadyFlow();
    if (!flow.TriggerAction(key, parameters)) {
        throw Failure("the flow refused the action");
    }
    player.RunFrame();
}

/// As a booth would start it, with no child and no wish unless the parameters name them.
void Minigame(Player& player, Arguments& words) {
    const std::string name = words.Word("the activity's id");
    const TablePtr parameters = ReadParameters(words);
    const std::optional<WorldMap::eMiniGameId> id = ParseEnum<WorldMap::eMiniGameId>(name);
    if (!id) {
        throw Failure(fmt::format("there is no activity {}", name));
    }
    ReadyFlow();
    MinigameManager::Instance().StartMinigame(*id, parameters);
    player.RunFrame();
}

/// A new request of the child for the activity, as the map makes one; its name is "ENTITY_ACTIVITY". Given an item,
/// it draws again until that item comes first.
void Wish(Player& player, Arguments& words) {
    constexpr int MAX_DRAWS = 64;
    const std::string& entity = words.Word("the child's entity id");
    const std::string& activity = words.Word("the activity's name");
    const std::string item = words.IsEmpty() ? std::string() : words.Word("the wished item");
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const RequestPtr request = RequestManager::Instance().GenerateRequest(entity, activity);
        if (!request) {
            throw Failure(fmt::format("there is no request for the activity {}", activity));
        }
        if (item.empty() ||
            (!request->RequestItems().empty() && request->RequestItems().front()->RequestValue() == item)) {
            player.RunFrame();
            return;
        }
    }
    throw Failure(fmt::format("the activity {} never wishes for {}", activity, item));
}

/// Ends the running activity with its end event, as its last step does (a recipe's is "FINISHED"), after ticking off
/// every item of the child's wish, as a child who made what was wished for.
void FinishMinigame(Player& player, Arguments& words) {
    const std::string event = words.Word("the end event");
    if (const RequestPtr request =
            RequestManager::Instance().GetRequest(MinigameManager::Instance().CurrentRequestID())) {
        for (const RequestItemPtr& item : request->RequestItems()) {
            item->SetIsAccomplished(true);
        }
    }
    MinigameManager::Instance().EndMinigame(MakeTable({{"END_EVENT", event}}));
    player.RunFrame();
}

/// Any recipe file, outside an activity: its end leads nowhere. The parameters go to its first step.
void StartRecipe(Player& player, Arguments& words) {
    const std::string name = words.Word("the recipe");
    const TablePtr parameters = ReadParameters(words);
    ReadyFlow();
    if (!Assets::Exists("XML/Recipes/" + name)) {
        throw Failure("there is no recipe " + name);
    }
    RecipeManager::Instance().LoadRecipe(name, parameters);
    player.RunFrame();
}

/// Opens another flow file in place of the game's, at one of its views: a screen list of its own, such as the one
/// that tries out the creative steps, which the game's flow never opens. Played after "launch nothing", it is the
/// only flow, and the world's camera is as a start-up leaves it.
void OpenFlow(Player& player, Arguments& words) {
    const std::string path = words.Word("the flow file");
    const std::string& view = words.Word("the first view's key");
    if (!Assets::Exists(path)) {
        throw Failure("there is no flow file " + path);
    }
    // After "launch nothing" no flow runs yet, and this one is the first, as in the unit tests of those screens.
    FlowManager& flow = FlowManager::Instance();
    if (flow.IsBusy()) {
        throw Failure(FLOW_NOT_READY);
    }
    // The start-up makes the cameras a frame or more before the first view: one made with it would not yet know
    // that view's touches.
    CameraManager::Instance();
    player.RunFrame();
    flow.Launch(path, view);
    player.RunFrame();
}

/// Any step flow of a party activity, outside an activity: its first step opens, and its end leads nowhere.
void StartStepFlow(Player& player, Arguments& words) {
    const std::string name = words.Word("the step flow");
    const TablePtr parameters = ReadParameters(words);
    ReadyFlow();
    if (!Assets::Exists(StepManager::PATH + name)) {
        throw Failure("there is no step flow " + name);
    }
    StepManager::Instance().LoadGameFlow(name, parameters);
    player.RunFrame();
}

/// The modules read the save as they start, so a script follows this with "restart".
void Save(Player& player, Arguments& words) {
    const std::string& key = words.Word("the key");
    const Boxed value = ParameterValue(words.Word("the value"));
    SaveManager& save = SaveManager::Instance();
    if (const auto* flag = value.TryAs<bool>(); flag != nullptr && key == SaveManager::FTUX_KEY) {
        // The save manager keeps this one itself, and writes it over the table.
        save.SetIsFTUX(*flag);
    } else if (flag != nullptr) {
        save.Save(key, *flag);
    } else if (const auto* whole = value.TryAs<int>()) {
        save.Save(key, *whole);
    } else if (const auto* number = value.TryAs<float>()) {
        save.Save(key, *number);
    } else {
        save.Save(key, value.As<std::string>());
    }
    save.Save();
    player.RunFrame();
}

/// Opens the game's own rating question, as a store without a review flow of its own asks it.
void RatePrompt(Player&, Arguments&) {
    Orvik::RateThisApp::Distribution::AppDistributionPlatform::ShowPrompt();
}

/// Taps the shirt whose picture the open exit gate names: its buttons carry the picture's name.
void AnswerPictureGate(Player& player, const OrvikStudios::AgeGates::AgeGateView& view,
                       const OrvikStudios::AgeGates::Challenges::ExitGateChallenge& challenge) {
    for (const OrvikStudios::OrvikUI::OUIButton* button :
         view.Owner().GetComponentsInChildren<OrvikStudios::OrvikUI::OUIButton>(false)) {
        if (button->Text() != nullptr && button->Text()->GetValue() == challenge.Answer()) {
            player.GetFinger().Tap(ScreenPointOf(button->Owner()));
            return;
        }
    }
    throw Failure("the exit gate shows no picture called " + challenge.Answer());
}

/// Taps the digits of the open parental gate's answer, as a grown-up who heard the question would. The gate draws
/// its question from the clock, so a script cannot know it in advance. An in-scene gate's keys are found by their ids.
/// The exit gate before a store page is answered with its picture.
void AnswerGate(Player& player, Arguments&) {
    using namespace OrvikStudios::AgeGates;
    auto* view = FlowManager::IsInstanceNull()
                     ? nullptr
                     : dynamic_cast<OrvikStudios::AgeGates::AgeGateView*>(FlowManager::Instance().CurrentView());
    AgeGate* gate = view ? view->Controller() : nullptr;
    if (const auto* exit = gate ? dynamic_cast<Challenges::ExitGateChallenge*>(gate->Challenge()) : nullptr) {
        AnswerPictureGate(player, *view, *exit);
        return;
    }
    std::string answer;
    if (auto* sequence = gate ? dynamic_cast<Challenges::SequenceChallenge*>(gate->Challenge()) : nullptr) {
        answer = sequence->Answer();
    } else if (auto* product = gate ? dynamic_cast<Challenges::MultiplicationChallenge*>(gate->Challenge()) : nullptr) {
        answer = product->Answer();
    } else {
        throw Failure("no gate that asks for digits is open");
    }
    auto* legacyKeys = dynamic_cast<Legacy::UI::LegacyAgeGateKeypad*>(gate->Keypad());
    for (const char digit : answer) {
        if (!legacyKeys) {
            player.GetFinger().Tap(PointOf(std::string("Numbers/Key") + digit));
            continue;
        }
        const auto key = std::ranges::find_if(legacyKeys->Buttons(), [digit](const Ref<UIButton>& button) {
            return button && button->m_UIButtonID == digit - '0';
        });
        if (key == legacyKeys->Buttons().end()) {
            throw Failure(std::string("the gate has no key ") + digit);
        }
        player.GetFinger().Tap(ScreenPointOf((*key)->Owner()));
    }
}

/// Gives the advertising configuration these NAME=VALUE pairs, as the data server's answer would: the game as
/// shipped has no answer, and so shows no ads and no warning.
void Advertising(Player& player, Arguments& words) {
    nlohmann::json values = nlohmann::json::object();
    while (!words.IsEmpty()) {
        const std::string& pair = words.Word("a NAME=VALUE pair");
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            throw Failure("\"" + pair + "\" is not NAME=VALUE");
        }
        const std::string name = pair.substr(0, equals);
        const Boxed value = ParameterValue(pair.substr(equals + 1));
        if (const auto* flag = value.TryAs<bool>()) {
            values[name] = *flag;
        } else if (const auto* whole = value.TryAs<int>()) {
            values[name] = *whole;
        } else if (const auto* number = value.TryAs<float>()) {
            values[name] = *number;
        } else {
            values[name] = value.As<std::string>();
        }
    }
    Orvik::Advertisements::AdvertisementHelper::Configuration().LoadFromJsonString(values.dump());
    player.RunFrame();
}

constexpr Command COMMANDS[] = {
    {"shot", Shot},
    {"mark", Mark},
    {"memory", Memory},
    {"memory-at-peak", MemoryAtPeak},
    {"fills", Fills},
    {"tree", Tree},
    {"fields", ShowFields},
    {"launch", Launch, false},
    {"scene", OpenScene},
    {"spawn", Spawn},
    {"action", Action},
    {"save", Save},
    {"minigame", Minigame},
    {"recipe", StartRecipe},
    {"flow", OpenFlow},
    {"step-flow", StartStepFlow},
    {"wish", Wish},
    {"finish-minigame", FinishMinigame},
    {"answer-gate", AnswerGate},
    {"rate-prompt", RatePrompt},
    {"advertising", Advertising},
};

} // namespace

std::span<const Command> AuthorCommands() {
    return COMMANDS;
}

} // namespace Drive
