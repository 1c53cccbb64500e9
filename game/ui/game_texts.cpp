/*
 * Holds the game's texts in eight languages and puts them on labels. A lookup has two halves: find
 * picks the row by key from two tables, and column picks the language within the row; the gameText
 * functions join them and fill in placeholders. LocalizedText works out its key when it is
 * created, remembers it, and then overwrites the label with the translation, shrinking the letters
 * if a width is set. The order matters, because a label without a key carries its key in the very
 * text that gets replaced.
 */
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

// One row of a table: text[i] is the version in kLanguages[i], so both arrays must keep the same
// length and order. A row with fewer than eight texts still compiles, and its last columns are
// then empty and show as blank labels. The views point at string literals, which live as long as
// the program.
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

// The words painted in the level scenes (signs, posters, labels, notes), keyed by their English
// text as the scene writes it: a label with a LocalizedText and no key looks its own text up
// here. Codes, digits and symbols a puzzle shows stay as the scene has them.
constexpr Entry kSceneWords[] = {
    {"SHERIFF", {"SHERIFF", "ШЕРИФ", "SHÉRIF", "ŞERİF", "SHERIFF", "XERIFE", "SHERIFF", "SCERIFFO"}},
    {"WANTED", {"WANTED", "РОЗЫСК", "RECHERCHÉ", "ARANIYOR", "GESUCHT", "PROCURADO", "SE BUSCA", "RICERCATO"}},
    {"SALOON", {"SALOON", "САЛУН", "SALOON", "SALON", "SALOON", "SALOON", "SALOON", "SALOON"}},
    {"START", {"START", "СТАРТ", "DÉPART", "BAŞLA", "START", "INÍCIO", "SALIDA", "PARTENZA"}},
    {"FUEL", {"FUEL", "БЕНЗИН", "ESSENCE", "YAKIT", "BENZIN", "GASOLINA", "GASOLINA", "BENZINA"}},
    {"POST", {"POST", "ПОЧТА", "POSTE", "POSTA", "POST", "CORREIO", "CORREO", "POSTA"}},
    {"WELCOME", {"WELCOME", "ДОБРО\nПОЖАЛОВАТЬ", "BIENVENUE", "HOŞ GELDİN", "WILLKOMMEN", "BEM-VINDO", "BIENVENIDO",
                 "BENVENUTO"}},
    {"Welcome home!", {"Welcome home!", "С новосельем!", "Bienvenue !", "Hoş geldin!", "Willkommen!",
                       "Bem-vindo!", "¡Bienvenido!", "Benvenuto!"}},
    {"The code of the new door lock:",
     {"The code of the new door lock:", "Код нового дверного замка:", "Le code de la nouvelle serrure :",
      "Yeni kapı kilidinin şifresi:", "Der Code des neuen Türschlosses:", "O código da nova fechadura:",
      "El código de la nueva cerradura:", "Il codice della nuova serratura:"}},
    {"— your landlady", {"— your landlady", "— ваша хозяйка", "— la logeuse", "— ev sahibeniz",
                         "— Ihre Wirtin", "— a senhoria", "— su casera", "— la padrona"}},
    {"STAR CHART", {"STAR CHART", "КАРТА ЗВЁЗД", "CARTE DU CIEL", "YILDIZ HARİTASI", "STERNKARTE", "MAPA ESTELAR",
                    "MAPA ESTELAR", "MAPPA STELLARE"}},
    {"Tap the stone", {"Tap the stone", "Нажми на камень", "Touchez la pierre", "Taşa dokun", "Tippe auf den Stein",
                       "Toque na pedra", "Toca la piedra", "Tocca la pietra"}},
    {"Drag the stone from the bar onto this window",
     {"Drag the stone from the bar onto this window", "Перетащи камень с панели на это окно",
      "Glissez la pierre de la barre sur cette fenêtre", "Taşı çubuktan bu pencereye sürükle",
      "Ziehe den Stein aus der Leiste auf dieses Fenster", "Arraste a pedra da barra para esta janela",
      "Arrastra la piedra de la barra a esta ventana", "Trascina la pietra dalla barra su questa finestra"}},
    {"Tap the door", {"Tap the door", "Нажми на дверь", "Touchez la porte", "Kapıya dokun", "Tippe auf die Tür",
                      "Toque na porta", "Toca la puerta", "Tocca la porta"}},
    {"no key?\ntry a pick!", {"no key?\ntry a pick!", "нет ключа?\nвозьми отмычку!", "pas de clé ?\nun crochet !",
                              "anahtar yok mu?\nmaymuncuk dene!", "kein Schlüssel?\nein Dietrich!",
                              "sem chave?\numa gazua!", "¿sin llave?\n¡una ganzúa!", "niente chiave?\nun grimaldello!"}},
    {"no two in one row,\ncolumn or diagonal",
     {"no two in one row,\ncolumn or diagonal", "не по две в одном ряду,\nстолбце или диагонали",
      "jamais deux sur une ligne,\ncolonne ou diagonale", "aynı satır, sütun ya da\nçaprazda iki tane olmaz",
      "nie zwei in einer Reihe,\nSpalte oder Diagonale", "nunca duas na mesma linha,\ncoluna ou diagonal",
      "nunca dos en una fila,\ncolumna o diagonal", "mai due sulla stessa riga,\ncolonna o diagonale"}},
    {"STAGE DOOR", {"STAGE DOOR", "СЛУЖЕБНЫЙ ВХОД", "ENTRÉE DES ARTISTES", "SAHNE KAPISI", "BÜHNENEINGANG",
                    "ENTRADA DOS ARTISTAS", "ENTRADA DE ARTISTAS", "INGRESSO ARTISTI"}},
    {"PRESS", {"PRESS", "ПРЕССА", "PRESSE", "BASIN", "PRESSE", "IMPRENSA", "PRENSA", "STAMPA"}},
    {"flash!", {"flash!", "вспышка!", "flash !", "flaş!", "Blitz!", "flash!", "¡flash!", "flash!"}},
    {"TAILOR", {"TAILOR", "АТЕЛЬЕ", "TAILLEUR", "TERZİ", "SCHNEIDER", "ALFAIATE", "SASTRE", "SARTO"}},
    {"LIFT SERVICE", {"LIFT SERVICE", "РЕМОНТ ЛИФТОВ", "ASCENSEURS", "ASANSÖR SERVİSİ", "AUFZUGSDIENST",
                      "ELEVADORES", "ASCENSORES", "ASCENSORI"}},
    {"FIRE", {"FIRE", "ПОЖАРНЫЕ", "POMPIERS", "İTFAİYE", "FEUERWEHR", "BOMBEIROS", "BOMBEROS", "POMPIERI"}},
    {"NEWS", {"NEWS", "ГАЗЕТЫ", "JOURNAL", "GAZETE", "ZEITUNG", "JORNAL", "PRENSA", "GIORNALI"}},
    {"STORE", {"STORE", "ЛАВКА", "MAGASIN", "DÜKKAN", "LADEN", "ARMAZÉM", "TIENDA", "EMPORIO"}},
    {"POWDER", {"POWDER", "ПОРОХ", "POUDRE", "BARUT", "PULVER", "PÓLVORA", "PÓLVORA", "POLVERE"}},
    {"MAGIC SUM", {"MAGIC SUM", "МАГИЧЕСКАЯ СУММА", "SOMME MAGIQUE", "SİHİRLİ TOPLAM", "MAGISCHE SUMME",
                   "SOMA MÁGICA", "SUMA MÁGICA", "SOMMA MAGICA"}},
    // The letter of the last door (the Russian letter has a version of its own in the scene).
    {"Dear friend,", {"Dear friend,", "Дорогой друг!", "Cher ami,", "Sevgili dostum,", "Lieber Freund,",
                      "Caro amigo,", "Querido amigo:", "Caro amico,"}},
    {"You have opened all one hundred doors.\n\nThank you for playing! Every door was made for you to stop, look "
     "around and find the way through, and you found it every time.\n\nWe hope you had as much fun opening them as "
     "we had building them. See you behind the next door!",
     {"You have opened all one hundred doors.\n\nThank you for playing! Every door was made for you to stop, look "
      "around and find the way through, and you found it every time.\n\nWe hope you had as much fun opening them as "
      "we had building them. See you behind the next door!",
      "Ты открыл все сто дверей.\n\nСпасибо, что играл! Каждая дверь ждала, чтобы ты остановился, осмотрелся и "
      "нашёл путь, и ты находил его каждый раз.\n\nНадеемся, тебе было так же весело открывать их, как нам — их "
      "строить. До встречи за следующей дверью!",
      "Tu as ouvert les cent portes.\n\nMerci d'avoir joué ! Chaque porte t'invitait à t'arrêter, à regarder "
      "autour de toi et à trouver le passage, et tu l'as trouvé à chaque fois.\n\nNous espérons que tu t'es autant "
      "amusé à les ouvrir que nous à les construire. À bientôt derrière la prochaine porte !",
      "Yüz kapının hepsini açtın.\n\nOynadığın için teşekkürler! Her kapı durman, etrafına bakman ve yolu bulman "
      "için yapıldı ve sen her seferinde buldun.\n\nUmarız onları açarken bizim onları yaparken eğlendiğimiz kadar "
      "eğlenmişsindir. Bir sonraki kapının ardında görüşmek üzere!",
      "Du hast alle hundert Türen geöffnet.\n\nDanke fürs Spielen! Jede Tür wartete darauf, dass du innehältst, "
      "dich umsiehst und den Weg findest, und du hast ihn jedes Mal gefunden.\n\nWir hoffen, das Öffnen hat dir "
      "so viel Spaß gemacht wie uns das Bauen. Bis hinter der nächsten Tür!",
      "Você abriu todas as cem portas.\n\nObrigado por jogar! Cada porta foi feita para você parar, olhar em "
      "volta e encontrar a passagem, e você a encontrou todas as vezes.\n\nEsperamos que tenha se divertido "
      "tanto abrindo-as quanto nós construindo-as. Até a próxima porta!",
      "Has abierto las cien puertas.\n\n¡Gracias por jugar! Cada puerta se hizo para que te detuvieras, miraras "
      "a tu alrededor y encontraras el camino, y lo encontraste siempre.\n\nEsperamos que te hayas divertido "
      "abriéndolas tanto como nosotros construyéndolas. ¡Nos vemos tras la próxima puerta!",
      "Hai aperto tutte e cento le porte.\n\nGrazie per aver giocato! Ogni porta era fatta perché ti fermassi, "
      "ti guardassi intorno e trovassi la via, e l'hai trovata ogni volta.\n\nSperiamo che ti sia divertito ad "
      "aprirle quanto noi a costruirle. Ci vediamo dietro la prossima porta!"}},
    {"Tap the letter to go to the menu",
     {"Tap the letter to go to the menu", "Нажми на письмо, чтобы выйти в меню", "Touche la lettre pour aller au menu",
      "Menüye dönmek için mektuba dokun", "Tippe auf den Brief, um zum Menü zu gehen",
      "Toque na carta para ir ao menu", "Toca la carta para ir al menú", "Tocca la lettera per andare al menu"}},
};

// Compares keys exactly, including case, punctuation and line breaks: "door" is found, "DOOR" is
// not. A scene label whose text is edited therefore needs the same edit in its row's key. The
// result points into a constant table and stays valid, so callers may keep it; null means that
// neither table has the key.
const Entry* find(std::string_view key) {
    for (const Entry& e : kTexts)
        if (e.key == key) return &e;
    // Searched second, so a key present in both tables would give the row of kTexts.
    for (const Entry& e : kSceneWords)
        if (e.key == key) return &e;
    return nullptr;
}

// Turns a language code into an index for Entry::text. versionFor first reduces the code to a menu
// language, and the position of that language is the column: "en" is 0, "de" is 4, "it" is 7.
std::size_t column(const std::string& languageCode) {
    const std::string version = LanguageSelectorMenu::versionFor(languageCode);
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == version) return i;
    // A version outside the list falls back to column 0, which must therefore stay English.
    return 0;
}

}  // namespace

namespace gameText {

// Joins the row from find with the index from column. The result is a copy the caller may change,
// as withArgument and rewardIn do.
std::string get(std::string_view key, const std::string& languageCode) {
    const Entry* e = find(key);
    // An unknown key comes back as the text itself, so a gap shows up on screen as the raw key
    // instead of a blank. Callers that must tell the two apart ask known first.
    return e ? std::string(e->text[column(languageCode)]) : std::string(key);
}

// Asks for the system language on each call, so nothing here holds on to an earlier answer.
std::string get(std::string_view key) { return get(key, systemLanguage()); }

// Looks in both tables, so a scene's painted words count as known just like the short keys.
bool known(std::string_view key) { return find(key) != nullptr; }

// Puts the number after the translated word, whatever the language, and does not check that the
// level exists.
std::string doorTitle(int levelId, const std::string& languageCode) {
    // One-digit numbers get a leading zero: 7 takes " 0" and becomes "07", 42 takes a plain space.
    // The lower bound keeps the zero away from a minus sign, so -3 gives " -3" and not " 0-3".
    return get("door", languageCode) + (levelId >= 0 && levelId < 10 ? " 0" : " ") + std::to_string(levelId);
}

// Plain text replacement, not printf formatting, so a percent sign inside a file or folder name is
// copied as it is and cannot be taken for a placeholder.
std::string withArgument(std::string_view key, const std::string& languageCode, const std::string& argument) {
    std::string text = get(key, languageCode);
    // Only the first "%s" is replaced, and a text without one is returned unchanged. The 2 is the
    // length of the placeholder. The search is not repeated, so a "%s" inside the argument stays
    // too.
    if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

// The number goes where the translation has its "%d", so each language may place it where its
// grammar needs it.
std::string rewardIn(int seconds, const std::string& languageCode) {
    std::string text = get("ad_reward_in", languageCode);
    // Both characters of "%d" give way to the whole number, however many digits it has: with 12
    // left, the English text reads "Reward in 12".
    if (auto at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(seconds));
    return text;
}

}  // namespace gameText

// Changes the label's fontSize for good and never raises it. A second call on the same label
// starts from the size the first one left, so both the scaling and the lower limit of one half
// apply to that smaller size.
void LocalizedText::fit(Label& label, const std::string& text, float maxWidth) {
    // Set before measuring, because the width below must be that of the new text.
    label.setText(text);
    // With no limit the text is still written; only the shrinking is skipped.
    if (maxWidth <= 0) return;
    const float width = label.drawnSize().x;
    // Scales the size by the ratio of allowed to drawn width, but not below half. At size 40 and a
    // limit of 200, a width of 300 gives 40 * 200 / 300, about 26.7. A width of 500 would give 16,
    // so the floor of 20 applies and the text stays wider than the limit. The division is sound
    // because width is above a positive maxWidth here.
    if (width > maxWidth) label.fontSize = std::max(label.fontSize * 0.5f, label.fontSize * maxWidth / width);
}

// Tries three sources in order: the key from the scene data, the text remembered by onCreate, and
// last the label's present text. The result is empty when there is no key and no label, or the
// label is blank.
std::string LocalizedText::lookupKey() const {
    if (!key.empty()) return key;
    // Must come before the label: once translated, a "WANTED" label may read "GESUCHT", which is
    // no key in either table and would be reported as a fault.
    if (!englishText_.empty()) return englishText_;
    // Without a key the label's own (English) text is the key: the painted words of a scene.
    const auto* label = object().get<Label>();
    // Reached without a key and before onCreate has stored anything, when the label still shows
    // what the scene wrote.
    return label ? label->text : std::string();
}

// Gives the same answer before and after the label is translated, since lookupKey prefers the
// remembered text. It returns one message at most and changes nothing.
std::vector<std::string> LocalizedText::dataFaults() const {
    const std::string lookup = lookupKey();
    // Nothing to look up is not a fault: a component with neither key nor label text is simply
    // idle.
    if (lookup.empty() || gameText::known(lookup)) return {};
    return {"no text \"" + lookup + "\" among the game's texts (game/ui/game_texts.cpp)"};
}

// Translates the label once, in the language the system reports at this moment. The steps run from
// reading the key, through storing it, to overwriting the label, and cannot be swapped.
void LocalizedText::onCreate() {
    auto* label = getComponent<Label>();
    const std::string lookup = lookupKey();
    // Stored before fit replaces the label's text, which may be the only place the English words
    // stand. From here on, without a key, later changes to the label's text no longer affect the
    // lookup.
    englishText_ = lookup;
    if (lookup.empty()) return;
    if (!gameText::known(lookup)) {
        // The label keeps its own text and size in this case, and the object's path in the message
        // tells which label to look for.
        logError("LocalizedText: no text \"" + lookup + "\" (" + object().path() + ")");
        return;
    }
    // An object without a label gets this far when it has a known key; there is then nothing to
    // write on.
    if (label) fit(*label, gameText::get(lookup), maxWidth);
}

// Exposes key and maxWidth under these names, so scene data that sets them depends on the
// spelling.
void LocalizedText::describe(TypeBuilder<LocalizedText>& t) {
    t.field("key", &LocalizedText::key).field("maxWidth", &LocalizedText::maxWidth);
    // Registers dataFaults as the check of this type, so unknown texts can be found without
    // starting the scene.
    t.check(&LocalizedText::dataFaults);
}

KH_COMPONENT(LocalizedText)

}  // namespace kh
