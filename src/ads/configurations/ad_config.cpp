/*
 * Turns a loose table into an ad entry and back, compares entries, and checks an entry's required
 * keys against the saved values. Reading starts from a copy of the empty entry and overwrites only
 * fields whose keys are found, so absent keys keep the defaults declared in the header. Writing
 * goes through ToList, which also feeds ToHashtable. CheckRequiredKeys stands apart from both: it
 * asks SaveManager at the time of the call, so its answer can change while the entry stays the
 * same.
 */
#include "ads/configurations/ad_config.h"

#include <limits>

#include "core/text/invariant.h"
#include "core/values/boxed_convert.h"
#include "persistence/save/save_manager.h"

namespace Orvik::Advertisements::Configurations {
namespace {

using Entry = AdConfig::AdEntry;
using Keys = AdConfig::Keys;

// A key that is present but holds something other than text clears the field instead of keeping
// its default: a Location of 5 gives "", while a missing Location stays "Default".
void ReadText(const LooseTable& table, const char* key, std::string& field) {
    if (const Boxed* value = TableView(table).Find(key)) {
        const std::string* text = value->TryAs<std::string>();
        field = text ? *text : std::string();
    }
}

// A value that cannot be converted leaves the field as it was, so the default survives.
void ReadInteger(const LooseTable& table, const char* key, int& field) {
    if (const Boxed* value = TableView(table).Find(key)) {
        if (const std::optional<int> number = BoxedConvert::TryTo<int>(*value)) {
            field = *number;
        }
    }
}

// Only a real boolean counts: "true" as text or 1 as a number is taken as absent.
void ReadBoolean(const LooseTable& table, const char* key, bool& field) {
    if (const Boxed* value = TableView(table).Find(key)) {
        if (const bool* flag = value->TryAs<bool>()) {
            field = *flag;
        }
    }
}

// Null and empty both mean "no requirements" and count as equal. Otherwise the order of the keys
// does not matter, because each one is looked up by name.
bool SameRequiredKeys(const TablePtr& a, const TablePtr& b) {
    const bool aEmpty = !a || a->empty();
    const bool bEmpty = !b || b->empty();
    if (aEmpty || bEmpty) {
        return aEmpty == bEmpty;
    }
    if (a->size() != b->size()) {
        return false;
    }
    // The sizes are equal by now, so finding each key of a in b also rules out extra keys in b.
    // {x: 1} and {y: 1} pass the size test and fail here.
    for (const auto& [key, value] : *a) {
        const Boxed* other = TableView(*b).Find(key);
        if (!other || !(*other == value)) {
            return false;
        }
    }
    return true;
}

// Tries the required value as text, boolean, integer and float in turn, and one match is enough. A
// failed comparison does not end the search, since the save may hold the value as another kind. A
// key that was never saved fails before any comparison.
bool RequiredPairHolds(const std::string& key, const Boxed& required) {
    SaveManager& save = SaveManager::Instance();
    if (key.empty() || !save.ContainsKey(key)) {
        return false;
    }
    // An empty text is not compared here, because it would equal the "" that Load is given as its
    // default.
    if (const std::string* text = required.TryAs<std::string>(); text && !text->empty()) {
        if (save.Load(key, "") == *text) {
            return true;
        }
    }
    if (const bool* flag = required.TryAs<bool>()) {
        // The default is the opposite of the wanted flag, so falling back to it cannot pass for a
        // match: for a required true, Load is given false.
        if (save.Load(key, !*flag) == *flag) {
            return true;
        }
    }
    // Numbers are compared by way of their text, so a required 5 and a required "5" both reach the
    // integer test, and the float test if that fails.
    const std::string requiredText = required.ToString();
    if (const std::optional<int> number = Invariant::TryParseInt(requiredText)) {
        // The lowest int serves as a default that an ordinary requirement does not name; the float
        // test uses lowest() in the same way.
        if (save.Load(key, std::numeric_limits<int>::min()) == *number) {
            return true;
        }
    }
    if (const std::optional<float> number = Invariant::TryParseFloat(requiredText)) {
        if (save.Load(key, std::numeric_limits<float>::lowest()) == *number) {
            return true;
        }
    }
    return false;
}

} // namespace

const Entry& Entry::Empty() {
    static const Entry EMPTY;
    return EMPTY;
}

// A null table gives a plain default entry. UseAgeGate, ShowExitGate and EntryPoint are not read
// here; AdWrapperConfiguration sets the last two on the entries it loads.
Entry Entry::FromHashtable(const TablePtr& table) {
    Entry entry = Empty();
    if (!table) {
        return entry;
    }
    ReadText(*table, Keys::ID, entry.Id);
    ReadText(*table, Keys::TYPE, entry.Type);
    ReadText(*table, Keys::LOCATION_PREFIX, entry.LocationPrefix);
    ReadText(*table, Keys::LOCATION, entry.Location);
    ReadText(*table, Keys::CURRENCY_TYPE, entry.CurrencyType);
    ReadInteger(*table, Keys::ORIENTATION, entry.Orientation);
    ReadInteger(*table, Keys::CLOSE_BUTTON_TIMER, entry.CloseButtonTimer);
    ReadInteger(*table, Keys::SECONDS_BETWEEN_INTERSTITIALS, entry.SecondsBetweenInterstitials);
    ReadInteger(*table, Keys::UNPAID_FREQUENCY, entry.UnpaidFrequency);
    ReadInteger(*table, Keys::CONFIG_LOCATION, entry.ConfigLocation);
    ReadInteger(*table, Keys::CURRENCY_VALUE, entry.CurrencyValue);
    ReadInteger(*table, Keys::MAX_ADS_PER_DAY, entry.MaxAdsPerDay);
    if (const Boxed* priority = TableView(*table).Find(Keys::PRIORITY); priority && !priority->ToString().empty()) {
        ReadInteger(*table, Keys::PRIORITY, entry.Priority);
    }
    ReadBoolean(*table, Keys::ENABLED, entry.Enabled);
    ReadBoolean(*table, Keys::IS_WHITE_LISTED, entry.IsWhiteListed);
    ReadBoolean(*table, Keys::SHOW_CLOSE_BUTTON, entry.ShowCloseButton);
    ReadBoolean(*table, Keys::CLOSE_AUTOMATICALLY, entry.CloseAutomatically);
    ReadBoolean(*table, Keys::USE_BUMPER_PAGE, entry.UseBumperPage);
    ReadBoolean(*table, Keys::CAN_SMALL_CLICK, entry.CanSmallClick);
    ReadBoolean(*table, Keys::SHOW_REWARD_GATE, entry.ShowRewardGate);
    if (const Boxed* keys = TableView(*table).Find(Keys::REQUIRED_KEYS)) {
        entry.RequiredKeys = keys->Table();
    }
    return entry;
}

// UseAgeGate and ShowExitGate have no key and are left out. Without required keys the list still
// has that key, with an empty Boxed as its value.
std::vector<std::pair<std::string, Boxed>> Entry::ToList() const {
    return {{Keys::ENABLED, Enabled},
            {Keys::LOCATION_PREFIX, LocationPrefix},
            {Keys::LOCATION, Location},
            {Keys::ID, Id},
            {Keys::ORIENTATION, Orientation},
            {Keys::CLOSE_BUTTON_TIMER, CloseButtonTimer},
            {Keys::TYPE, Type},
            {Keys::IS_WHITE_LISTED, IsWhiteListed},
            {Keys::UNPAID_FREQUENCY, UnpaidFrequency},
            {Keys::SECONDS_BETWEEN_INTERSTITIALS, SecondsBetweenInterstitials},
            {Keys::SHOW_CLOSE_BUTTON, ShowCloseButton},
            {Keys::CLOSE_AUTOMATICALLY, CloseAutomatically},
            {Keys::USE_BUMPER_PAGE, UseBumperPage},
            {Keys::CONFIG_LOCATION, ConfigLocation},
            {Keys::CAN_SMALL_CLICK, CanSmallClick},
            {Keys::PRIORITY, Priority},
            {Keys::REQUIRED_KEYS, RequiredKeys ? Boxed(RequiredKeys) : Boxed()},
            {Keys::ENTRY_POINT, EntryPoint},
            {Keys::CURRENCY_VALUE, CurrencyValue},
            {Keys::CURRENCY_TYPE, CurrencyType},
            {Keys::MAX_ADS_PER_DAY, MaxAdsPerDay},
            {Keys::SHOW_REWARD_GATE, ShowRewardGate}};
}

TablePtr Entry::ToHashtable() const {
    TablePtr table = MakeTable();
    for (auto& [key, value] : ToList()) {
        // The list is a temporary that lives only for this loop, so its values can be moved out.
        table->Set(key, std::move(value));
    }
    return table;
}

// All pairs must hold, and the first that fails settles the answer. An entry without requirements
// passes without touching the save.
bool Entry::CheckRequiredKeys() const {
    if (!RequiredKeys || RequiredKeys->empty()) {
        return true;
    }
    for (const auto& [key, value] : *RequiredKeys) {
        if (!RequiredPairHolds(key, value)) {
            return false;
        }
    }
    return true;
}

bool Entry::operator==(const Entry& other) const {
    // Written out by hand, so a new field is ignored until it is added here. UseAgeGate and
    // ShowExitGate count too, although the table form does not carry them.
    return LocationPrefix == other.LocationPrefix && Location == other.Location && Id == other.Id &&
           Type == other.Type && Orientation == other.Orientation && CloseButtonTimer == other.CloseButtonTimer &&
           Priority == other.Priority && UseAgeGate == other.UseAgeGate && ShowRewardGate == other.ShowRewardGate &&
           ShowExitGate == other.ShowExitGate && ShowCloseButton == other.ShowCloseButton &&
           CloseAutomatically == other.CloseAutomatically && UseBumperPage == other.UseBumperPage &&
           ConfigLocation == other.ConfigLocation && CanSmallClick == other.CanSmallClick &&
           IsWhiteListed == other.IsWhiteListed && UnpaidFrequency == other.UnpaidFrequency &&
           SecondsBetweenInterstitials == other.SecondsBetweenInterstitials && Enabled == other.Enabled &&
           EntryPoint == other.EntryPoint && CurrencyValue == other.CurrencyValue &&
           CurrencyType == other.CurrencyType && MaxAdsPerDay == other.MaxAdsPerDay &&
           SameRequiredKeys(RequiredKeys, other.RequiredKeys);
}

} // namespace Orvik::Advertisements::Configurations
