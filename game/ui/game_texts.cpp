#include "game/ui/game_texts.h"

#include <algorithm>
#include <array>

#include "engine/device/language.h"
#include "engine/render/label.h"
#include "game/ui/language_selector_menu.h"

namespace kh {

namespace {

// The menu languages, in the order of the columns below.
constexpr std::array<std::string_view, 8> kLanguages = {"en", "ru", "fr", "tr", "de", "pt", "es", "it"};

struct Entry {
    std::string_view key;
    std::array<std::string_view, 8> text;
};

// "%d" in a text stands for a number.
constexpr Entry kTexts[] = {
    {"restart", {"RESTART", "ЗАНОВО", "RECOMMENCER", "YENİDEN", "NEUSTART", "REINICIAR", "REINICIAR", "RICOMINCIA"}},
    {"skip", {"SKIP LEVEL", "ПРОПУСТИТЬ", "PASSER", "GEÇ", "ÜBERSPRINGEN", "PULAR", "SALTAR", "SALTA"}},
    {"menu", {"MAIN MENU", "ГЛАВНОЕ МЕНЮ", "MENU", "ANA MENÜ", "HAUPTMENÜ", "MENU", "MENÚ", "MENU"}},
    {"next", {"NEXT", "ДАЛЕЕ", "SUIVANT", "İLERİ", "WEITER", "PRÓXIMO", "SIGUIENTE", "AVANTI"}},
    {"door", {"DOOR", "ДВЕРЬ", "PORTE", "KAPI", "TÜR", "PORTA", "PUERTA", "PORTA"}},
    {"sound", {"SOUND", "ЗВУК", "SON", "SES", "TON", "SOM", "SONIDO", "SUONO"}},
    {"music", {"MUSIC", "МУЗЫКА", "MUSIQUE", "MÜZİK", "MUSIK", "MÚSICA", "MÚSICA", "MUSICA"}},
    {"ad_banner",
     {"KEYHOLE - 100 doors to open", "KEYHOLE - 100 дверей ждут", "KEYHOLE - 100 portes à ouvrir",
      "KEYHOLE - açılacak 100 kapı", "KEYHOLE - 100 Türen zu öffnen", "KEYHOLE - 100 portas para abrir",
      "KEYHOLE - 100 puertas por abrir", "KEYHOLE - 100 porte da aprire"}},
    {"ad_pitch",
     {"100 doors, one key at a time.\nCan you open them all?", "100 дверей, по ключу за раз.\nСможешь открыть все?",
      "100 portes, une clé à la fois.\nPourrez-vous toutes les ouvrir ?",
      "100 kapı, her seferinde bir anahtar.\nHepsini açabilir misin?",
      "100 Türen, ein Schlüssel nach dem anderen.\nSchaffst du sie alle?",
      "100 portas, uma chave de cada vez.\nConsegue abrir todas?", "100 puertas, una llave cada vez.\n¿Puedes abrirlas todas?",
      "100 porte, una chiave alla volta.\nRiesci ad aprirle tutte?"}},
    {"ad_reward_in",
     {"Reward in %d", "Награда через %d", "Récompense dans %d", "Ödül için %d", "Belohnung in %d", "Recompensa em %d",
      "Recompensa en %d", "Premio tra %d"}},
    {"ad_unlocked",
     {"Hint unlocked! Close to see it.", "Подсказка открыта! Закрой, чтобы увидеть.",
      "Indice débloqué ! Fermez pour le voir.", "İpucu açıldı! Görmek için kapat.",
      "Tipp freigeschaltet! Schließe, um ihn zu sehen.", "Dica desbloqueada! Feche para vê-la.",
      "¡Pista desbloqueada! Cierra para verla.", "Aiuto sbloccato! Chiudi per vederlo."}},
    {"progress_damaged",
     {"Your saved progress could not be read in full. A copy of the damaged file was kept as:\n%s",
      "Сохранённый прогресс прочитан не полностью. Копия повреждённого файла сохранена как:\n%s",
      "La progression enregistrée n'a pas pu être lue en entier. Une copie du fichier abîmé a été gardée sous :\n%s",
      "Kayıtlı ilerleme tam okunamadı. Bozuk dosyanın bir kopyası şu adla saklandı:\n%s",
      "Der gespeicherte Fortschritt konnte nicht vollständig gelesen werden. Eine Kopie der beschädigten Datei liegt "
      "unter:\n%s",
      "Não foi possível ler todo o progresso salvo. Uma cópia do arquivo danificado foi guardada como:\n%s",
      "No se pudo leer todo el progreso guardado. Se guardó una copia del archivo dañado como:\n%s",
      "Non è stato possibile leggere tutti i progressi salvati. Una copia del file danneggiato è stata conservata "
      "come:\n%s"}},
    {"progress_cannot_save",
     {"Progress cannot be saved: the folder %s cannot be written. This game is kept only until you quit.",
      "Прогресс не сохраняется: в папку %s нельзя записать. Эта игра хранится только до выхода.",
      "La progression ne peut pas être enregistrée : impossible d'écrire dans le dossier %s. Cette partie est gardée "
      "jusqu'à ce que vous quittiez.",
      "İlerleme kaydedilemiyor: %s klasörüne yazılamıyor. Bu oyun yalnızca çıkana kadar tutulur.",
      "Der Fortschritt kann nicht gespeichert werden: In den Ordner %s kann nicht geschrieben werden. Dieses Spiel "
      "bleibt nur bis zum Beenden erhalten.",
      "O progresso não pode ser salvo: não é possível gravar na pasta %s. Este jogo fica guardado só até você sair.",
      "El progreso no se puede guardar: no se puede escribir en la carpeta %s. Esta partida se conserva solo hasta "
      "que salgas.",
      "I progressi non possono essere salvati: non si può scrivere nella cartella %s. Questa partita resta solo "
      "finché non esci."}},
    {"progress_in_use",
     {"Keyhole is already running in another window: progress made here will not be saved.",
      "Keyhole уже запущена в другом окне: прогресс здесь не сохранится.",
      "Keyhole est déjà ouvert dans une autre fenêtre : la progression faite ici ne sera pas enregistrée.",
      "Keyhole başka bir pencerede zaten açık: burada yapılan ilerleme kaydedilmeyecek.",
      "Keyhole läuft schon in einem anderen Fenster: Der Fortschritt hier wird nicht gespeichert.",
      "O Keyhole já está aberto em outra janela: o progresso feito aqui não será salvo.",
      "Keyhole ya está abierto en otra ventana: el progreso de aquí no se guardará.",
      "Keyhole è già aperto in un'altra finestra: i progressi fatti qui non verranno salvati."}},
};

const Entry* find(std::string_view key) {
    for (const Entry& e : kTexts)
        if (e.key == key) return &e;
    return nullptr;
}

std::size_t column(const std::string& languageCode) {
    const std::string version = LanguageSelectorMenu::versionFor(languageCode);
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == version) return i;
    return 0;
}

}  // namespace

namespace gameText {

std::string get(std::string_view key, const std::string& languageCode) {
    const Entry* e = find(key);
    return e ? std::string(e->text[column(languageCode)]) : std::string(key);
}

std::string get(std::string_view key) { return get(key, systemLanguage()); }

bool known(std::string_view key) { return find(key) != nullptr; }

std::string doorTitle(int levelId, const std::string& languageCode) {
    return get("door", languageCode) + (levelId >= 0 && levelId < 10 ? " 0" : " ") + std::to_string(levelId);
}

std::string withArgument(std::string_view key, const std::string& languageCode, const std::string& argument) {
    std::string text = get(key, languageCode);
    if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

std::string rewardIn(int seconds, const std::string& languageCode) {
    std::string text = get("ad_reward_in", languageCode);
    if (auto at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(seconds));
    return text;
}

}  // namespace gameText

void LocalizedText::fit(Label& label, const std::string& text, float maxWidth) {
    label.setText(text);
    if (maxWidth <= 0) return;
    const float width = label.drawnSize().x;
    if (width > maxWidth) label.fontSize = std::max(label.fontSize * 0.5f, label.fontSize * maxWidth / width);
}

void LocalizedText::onCreate() {
    if (key.empty()) return;
    if (!gameText::known(key)) {
        logError("LocalizedText: no text \"" + key + "\"");
        return;
    }
    if (auto* label = getComponent<Label>()) fit(*label, gameText::get(key), maxWidth);
}

void LocalizedText::describe(TypeBuilder<LocalizedText>& t) {
    t.field("key", &LocalizedText::key).field("maxWidth", &LocalizedText::maxWidth);
}

KH_COMPONENT(LocalizedText)

}  // namespace kh
