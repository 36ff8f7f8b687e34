/*
 * Picks the wording of the permission alerts for a system language and assembles it into a
 * PermissionTexts. Each language has a constant table of sentence fragments, STRINGS maps
 * languages to those tables, and English stands outside the map as the fallback.
 * PermissionTexts::For looks the table up and joins its fragments into two complete messages, one
 * that explains the request and one that sends the player to the settings. Everything is compiled
 * in, so a lookup needs neither a file nor a service.
 */
#include "native/launch/permission_texts.h"

#include <fmt/format.h>

namespace {

/// Both messages open with `cannotRun`.
struct Sentences {
    // The tables below fill these fields by position, so a new or moved field means changing each
    // table in the same order. All but the last are plain strings, and a swap would compile
    // without complaint.
    const char* title;
    const char* cannotRun;
    // Carries its own leading separator, a space or a line break, because For() puts nothing
    // between it and `cannotRun`. Without it the two sentences would run together.
    const char* goToSettings;
    // Needs no leading separator: For() sets it off with a blank line. It speaks of storage alone,
    // so asking for another permission would need another reason here.
    const char* storageReason;
    // Comes last and has a default, so that a table can leave it out and still label its button
    // "OK".
    const char* confirm = "OK";
};

// Not listed in STRINGS; SentencesFor returns it when the search finds nothing, which covers
// English itself as well as languages without a table.
constexpr Sentences STRINGS_EN = {"Not All Required Permissions Are Enabled",
                                  "The application cannot run without the necessary permissions enabled.",
                                  " Please go to the application settings on your device and enable these permissions.",
                                  "Access to storage is needed to load the game and to keep your creations."};

constexpr Sentences STRINGS_FR = {"Certaines autorisations requises sont désactivées",
                                  "L'application ne peut pas fonctionner sans les autorisations nécessaires.",
                                  " Veuillez les activer dans les paramètres de l'application sur votre appareil.",
                                  "L'accès au stockage permet de charger le jeu et de conserver vos créations."};

constexpr Sentences STRINGS_ES = {
    "Faltan permisos necesarios", "La aplicación no puede funcionar sin los permisos necesarios.",
    " Ve a los ajustes de la aplicación en tu dispositivo y activa estos permisos.",
    "Se necesita acceso al almacenamiento para cargar el juego y guardar tus creaciones."};

constexpr Sentences STRINGS_PT = {
    "Faltam permissões necessárias", "O aplicativo não funciona sem as permissões necessárias.",
    " Abra as configurações do aplicativo no seu dispositivo e ative essas permissões.",
    "O acesso ao armazenamento é necessário para carregar o jogo e guardar as suas criações."};

constexpr Sentences STRINGS_IT = {
    "Mancano alcune autorizzazioni necessarie", "L'applicazione non può funzionare senza le autorizzazioni necessarie.",
    " Apri le impostazioni dell'applicazione sul dispositivo e attiva queste autorizzazioni.",
    "L'accesso alla memoria serve per caricare il gioco e conservare le tue creazioni."};

constexpr Sentences STRINGS_DE = {
    "Erforderliche Berechtigungen fehlen", "Die App kann ohne die nötigen Berechtigungen nicht laufen.",
    " Bitte öffne die App-Einstellungen auf deinem Gerät und erteile diese Berechtigungen.",
    "Der Zugriff auf den Speicher ist nötig, um das Spiel zu laden und deine Werke zu behalten."};

constexpr Sentences STRINGS_RU = {"Предоставлены не все разрешения",
                                  "Приложение не может работать без необходимых разрешений.",
                                  " Откройте настройки приложения на устройстве и включите эти разрешения.",
                                  "Доступ к памяти нужен, чтобы загрузить игру и сохранить ваши работы."};

constexpr Sentences STRINGS_TR = {"Gerekli izinlerin tümü açık değil",
                                  "Uygulama, gerekli izinler verilmeden çalışamaz.",
                                  " Lütfen cihazınızdaki uygulama ayarlarına gidip bu izinleri açın.",
                                  "Oyunu yüklemek ve yaptıklarınızı saklamak için depolama erişimi gerekir."};

constexpr Sentences STRINGS_SV = {"Nödvändiga behörigheter saknas",
                                  "Appen kan inte köras utan de behörigheter som krävs.",
                                  " Gå till appens inställningar på din enhet och aktivera dessa behörigheter.",
                                  "Åtkomst till lagringen behövs för att läsa in spelet och spara det du skapar."};

constexpr Sentences STRINGS_NL = {"Vereiste machtigingen ontbreken",
                                  "De app werkt niet zonder de benodigde machtigingen.",
                                  " Ga naar de app-instellingen op je apparaat en schakel deze machtigingen in.",
                                  "Toegang tot de opslag is nodig om het spel te laden en je creaties te bewaren."};

// The settings sentence starts on a new line here, where the Latin and Cyrillic tables use a
// space. This table also replaces the default button label.
constexpr Sentences STRINGS_ZH = {"部分必要权限未开启", "未开启必要权限，应用将无法运行。",
                                  "\n请前往设备的应用设置开启这些权限。", "加载游戏和保存作品需要存储权限。", "确定"};

constexpr Sentences STRINGS_ZH_HANT = {"部分必要權限未開啟", "未開啟必要權限，應用程式將無法執行。",
                                       "\n請前往裝置的應用程式設定開啟這些權限。",
                                       "載入遊戲和儲存作品需要儲存空間權限。"};

// Holds pointers rather than copies, so two language values can share one table, as CHINESE and
// CHINESE_SIMPLIFIED do. To add a language, write its table above and list it here; without the
// entry the player gets English.
constexpr std::pair<eSystemLanguage, const Sentences*> STRINGS[] = {
    {eSystemLanguage::FRENCH, &STRINGS_FR},
    {eSystemLanguage::SPANISH, &STRINGS_ES},
    {eSystemLanguage::PORTUGUESE, &STRINGS_PT},
    {eSystemLanguage::ITALIAN, &STRINGS_IT},
    {eSystemLanguage::GERMAN, &STRINGS_DE},
    {eSystemLanguage::RUSSIAN, &STRINGS_RU},
    {eSystemLanguage::TURKISH, &STRINGS_TR},
    {eSystemLanguage::SWEDISH, &STRINGS_SV},
    {eSystemLanguage::DUTCH, &STRINGS_NL},
    {eSystemLanguage::CHINESE, &STRINGS_ZH},
    {eSystemLanguage::CHINESE_SIMPLIFIED, &STRINGS_ZH},
    {eSystemLanguage::CHINESE_TRADITIONAL, &STRINGS_ZH_HANT},
};

// The reference points at a constant with static lifetime, so it stays valid after the return. The
// first match wins, and a second entry for the same language would never be reached.
const Sentences& SentencesFor(eSystemLanguage wanted) {
    for (const auto& [language, sentences] : STRINGS) {
        if (language == wanted) {
            return *sentences;
        }
    }
    return STRINGS_EN;
}

} // namespace

// Builds new strings on each call, so the result can be kept and changed freely. In English,
// goToSettingsMessage reads "The application cannot run without the necessary permissions enabled.
// Please go to...", while justificationMessage has an empty line between its two sentences.
PermissionTexts PermissionTexts::For(eSystemLanguage language) {
    const Sentences& sentences = SentencesFor(language);
    return {.title = sentences.title,
            .confirmButton = sentences.confirm,
            .goToSettingsMessage = fmt::format("{}{}", sentences.cannotRun, sentences.goToSettings),
            .justificationMessage = fmt::format("{}\n\n{}", sentences.cannotRun, sentences.storageReason)};
}
