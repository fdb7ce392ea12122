/*
 * Fills and runs the consent canvas. Awake wires the accept button and sets the texts for the
 * system language; each time the canvas is enabled it holds a pause request, which OnDisable gives
 * back. Accepting settles the check in GDPRManager, queues the "allow" event and deactivates the
 * canvas, which in turn releases the pause. The events run as tasks of their own, so they don't
 * depend on the canvas staying alive.
 */
#include "game/services/GdprScript.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "game/core/localization/Strings.h"
#include "game/services/GDPRManager.h"
#include "game/services/StudioPages.h"
#include "game/services/UiAnalytics.h"

namespace game {
namespace {
using engine::SystemLanguage;

// Each row fills Texts by position: header, button, before, terms, between, privacy, after. The
// last five are joined without added spaces, so the blanks and line breaks inside the strings are
// part of the layout. Where the sentence ends with the privacy link, its full stop belongs to the
// link's text and the last string is empty, as in French.
const std::map<SystemLanguage, GdprScript::Texts>& Table() {
    // Built on the first call and kept until the program ends, so TextsFor can return references
    // into it.
    static const std::map<SystemLanguage, GdprScript::Texts> table{
        {SystemLanguage::Czech, {"Zdravíme!", "PŘIJMOUT A POKRAČOVAT", "Kliknutím na tlačítko „Přijmout a pokračovat“ souhlasíte s tím, že jste si přečetli naše ", "Podmínky používání", " a ", "Osobní údaje", " a souhlasíte s nimi."}},
        {SystemLanguage::French, {"Bienvenue!", "ACCEPTER ET CONTINUER", "En touchant Accepter et continuer, vous confirmez que vous avez lu et que vous acceptez nos ", "conditions d’utilisation", " et notre ", "politique de confidentialité.", ""}},
        {SystemLanguage::German, {"Herzlich willkommen!", "AKZEPTIEREN UND FORTFAHREN", "Indem du auf „Akzeptieren und fortfahren“ tippst, bestätigst du, dass du unsere ", "Nutzungsbedingungen", " und ", "Datenschutzerklärung", " akzeptierst."}},
        {SystemLanguage::Hungarian, {"Szervusz!", "ELFOGADÁS És FOLYTATÁS", "Az Elfogadás és folytatás gomb megnyomásával megerősíted, hogy átnézted és elfogadtad a\n ", "Felhasználási feltételeket", " és az \n ", "Adatvédelmi irányelveket", "."}},
        {SystemLanguage::Indonesian, {"Selamat datang!", "TERIMA DAN LANJUTKAN", "Dengan menekan tombol Terima dan Lanjutkan, Anda mengonfirmasi bahwa Anda telah meninjau dan menerima ", "Syarat Penggunaan", " dan ", "Kebijakan Privasi.", ""}},
        {SystemLanguage::Italian, {"Ti diamo il benvenuto!", "ACCETTA E CONTINUA", "Toccando Accetta e Continua, confermi di aver letto e accettato le nostre ", "Condizioni di Utilizzo", " e ", "Normativa sulla Privacy.", ""}},
        {SystemLanguage::Japanese, {"ようこそ", "承諾して続ける", "「承諾して続ける」をタップすることで、当社の", "利用規約", "と\n ", "プライバシーポリシー", "を確認し、同意したことになります。"}},
        {SystemLanguage::Korean, {"환영합니다", "동의 및 계속", "동의 및 계속을 선택하면\n", "이용 약관", " 및 \n ", "개인 정보 보호 정책", " 을 검토하고 수락했음을 확인합니다."}},
        {SystemLanguage::Polish, {"Witaj!", "ZAAKCEPTUJ I KONTYNUUJ", "Naciskając przycisk Zaakceptuj i kontynuuj, potwierdzasz, że znasz i wyrażasz zgodę na nasze ", "Warunki użytkowania", " oraz ", "Politykę prywatności.", ""}},
        {SystemLanguage::Portuguese, {"Bem-vindo!", "ACEITAR E CONTINUAR", "Ao clicar em Aceitar e Continuar, você confirma que leu e aceitou nossos ", "Termos de Uso", " e ", "Política de Privacidade.", ""}},
        {SystemLanguage::Russian, {"Добро пожаловать!", "ПРИНЯТЬ И ПРОДОЛЖИТЬ", "Нажав принять и продолжить, вы подтверждаете что ознакомились и согласились с нашими ", "Условиями использования", " и ", "Политикой конфиденциальности.", ""}},
        {SystemLanguage::Spanish, {"¡Te damos la bienvenida!", "ACEPTAR Y CONTINUAR", "Al tocar Aceptar y continuar, confirmas que leíste y aceptaste nuestros ", "Términos de uso", " y nuestra ", "Política de privacidad.", ""}},
        {SystemLanguage::Thai, {"ยินดีต้อนรับ", "ยอมรับและดำเนินการต่อ", "เมื่อคุณกดยอมรับและดำเนินการต่อ\nเป็นการยืนยันว่าคุณได้อ่านและยอมรับ\n ", "ข้อกำหนดการใช้งาน", "และ\n", "นโยบายความเป็นส่วนตัว", "\nของเราแล้ว"}},
        {SystemLanguage::Turkish, {"Hoşgeldiniz!", "KABUL ET VE DEVAM ET", "Kabul Et ve Devam Et butonuna tıkladığınızda,\n ", "Kullanım Şartlarımızı", " ve ", "Gizlilik Politikamızı", " incelediğinizi ve kabul ettiğinizi onaylamış oluyorsunuz."}},
        {SystemLanguage::Vietnamese, {"Xin chào!", "CHẤP NHẬN VÀ TIẾP TỤC", "Bằng cách nhấn vào Chấp nhận và Tiếp tục, bạn xác nhận rằng mình đã xem và chấp nhận ", "Điều khoản Sử dụng", " và ", "Chính sách Bảo mật", " của chúng tôi."}},
    };
    return table;
}

// The fallback for a language without a row, kept outside the table so that a failed lookup still
// has texts to return.
const GdprScript::Texts& English() {
    static const GdprScript::Texts english{"Welcome!", "ACCEPT AND CONTINUE", "By tapping Accept and Continue, you are confirming that you reviewed and accepted our ", "Terms of Use", " and ", "Privacy Policy", ""};
    return english;
}

// The address becomes the link's id, which GdprTermsAndPrivacyLinkScript reads back on a tap and
// opens. The colour goes inside the link, so both forms look the same.
std::string Link(const std::string& url, const std::string& text) {
    const std::string coloured = "<color=#5FBB46>" + text + "</color>";
    return url.empty() ? coloured : "<link=\"" + url + "\">" + coloured + "</link>";
}

// Sent after its delay whatever became of the canvas meanwhile.
engine::Task<> ConsentLater(std::string action, std::string region) {
    // The delay takes milliseconds: 2 seconds become 2000. Action and region are taken by value
    // because the task runs on after its caller has returned, when references could dangle.
    co_await engine::Delay(static_cast<int>(GdprScript::EventDelaySeconds * 1000));
    UiAnalytics::Consent(action, region);
}
}  // namespace

const GdprScript::Texts& GdprScript::TextsFor(engine::SystemLanguage language) {
    auto it = Table().find(language);
    return it == Table().end() ? English() : it->second;
}

std::string GdprScript::Description(const Texts& t) {
    // In English this reads: the opening words, "Terms of Use", " and ", "Privacy Policy", then an
    // empty ending.
    return t.before + Link(StudioPages::TermsUrl(), t.terms) + t.between + Link(StudioPages::PrivacyPolicyUrl(), t.privacy) + t.after;
}

void GdprScript::SetTexts(engine::SystemLanguage language) {
    // The separate Arabic object is hidden and the common description shown for each language,
    // including those that fall back to English. Every reference is tested on its own, so a canvas
    // lacking one part still fills the others.
    if (engine::GameObject* ar = textDescAR.tryGet()) ar->SetActive(false);
    if (engine::Text* d = textDescription.tryGet()) d->gameObject()->SetActive(true);
    const Texts& t = TextsFor(language);
    if (engine::Text* h = textHeader.tryGet()) h->setText(t.header);
    if (engine::Text* b = textAcceptButton.tryGet()) b->setText(t.button);
    if (engine::Text* d = textDescription.tryGet()) d->setText(Description(t));
}

void GdprScript::AcceptAndContinue() {
    // The consent is saved before anything else happens. Deactivating comes last, as it triggers
    // OnDisable and with it the end of this canvas's pause.
    GDPRManager::GdprChecked();
    ConsentLater("allow", ipCountryCode);
    gameObject()->SetActive(false);
}

void GdprScript::Awake() {
    if (engine::Button* b = button.tryGet()) {
        // The listener holds a weak reference, so a click that arrives after the canvas is
        // destroyed does nothing.
        engine::Ref<GdprScript> self(this);
        b->onClick.AddListener([self] {
            if (GdprScript* s = self.tryGet()) s->AcceptAndContinue();
        });
    }
    SetTexts(engine::Application::systemLanguage());
}

// Through the game's one owner of pauses: another popup open beside the consent (the offline
// gate's, the coin offer) keeps the game stopped when the consent closes first.
void GdprScript::OnEnable() {
    // A pause is requested only when no token is held, so one canvas doesn't stack several
    // requests.
    if (pause_ == PauseRequests::None) pause_ = PauseRequests::Pause();
    // Sent once per canvas object: closing and enabling it again pauses the game but reports no
    // second opening.
    if (!openSent_) {
        openSent_ = true;
        ConsentLater("open", ipCountryCode);
    }
}

void GdprScript::OnDisable() { PauseRequests::Resume(pause_); }

void GdprScript::Describe(engine::TypeBuilder<GdprScript>& t) {
    t.Field("textHeader", &GdprScript::textHeader)
        .Field("textDescription", &GdprScript::textDescription)
        .Field("textAcceptButton", &GdprScript::textAcceptButton)
        .Field("button", &GdprScript::button)
        .Field("textDescAR", &GdprScript::textDescAR)
        .Method("AcceptAndContinue", &GdprScript::AcceptAndContinue);
}

ENGINE_REGISTER_COMPONENT(GdprScript);

}  // namespace game
