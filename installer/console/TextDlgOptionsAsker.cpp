// The walk that asks the settings on the console, one numbered block per component.
#include "installer/console/TextDlgOptionsAsker.h"

#include "common/base/FormatMessage.h"
#include "installer/loader/ComponentParamOwner.h"
#include "installer/settings/ParamEnum.h"

// Asks settings on the console as a walk hands them to visit(), and stores each answer in the
// setting itself. A change of owner between two settings closes the running block with a prompt
// and opens the next numbered one, so settings have to arrive grouped by component; finish()
// closes the last block. When the operator wants a block again, redefine_ lets the rest of the
// walk pass unasked and firstSetting_ keeps where the next walk begins. The caller has to read
// redefineRequested() before restart(), which clears that flag but leaves firstSetting_ for
// startSetting().
void TextDlgOptions::Asker::restart() {
    currentComponent_.reset();
    redefine_ = false;
    count_ = 0;
}

// An owner that is not a component yields an empty name instead of a failure.
std::string TextDlgOptions::Asker::ownerName(const std::shared_ptr<ParamOwner>& owner) {
    auto component = std::dynamic_pointer_cast<ComponentParamOwner>(owner);
    return component ? component->getComponent()->description : std::string();
}

void TextDlgOptions::Asker::visit(const ParamPtr& setting) {
    if (redefine_) return;
    // Tested before the owner is looked at, so a component with nothing open gets neither a
    // heading nor a number.
    if (undefinedOnly_ && setting->isDefined()) return;
    // A setting shared by several components is asked once, under the first of them; it needs at
    // least one owner.
    const std::shared_ptr<ParamOwner>& owner = setting->getComponents().front();
    if (owner != currentComponent_) {
        if (currentComponent_) {
            closeComponent();
            // The operator asked for the old block again: leaving here keeps firstSetting_ on that
            // block, before the new owner overwrites it.
            if (redefine_) return;
        }
        ++count_;
        currentComponent_ = owner;
        firstSetting_ = setting;
        print("\n\n" + format_message("options_component_heading", count_, ownerName(owner)) +
              "\n\n");
    }
    ask(setting);
}

void TextDlgOptions::Asker::finish() {
    // The last block has no following setting to close it. After a redefine it is closed already.
    if (!redefine_) closeComponent();
}

void TextDlgOptions::Asker::closeComponent() {
    if (!currentComponent_) return;
    print(format_message("options_page_body5", ownerName(currentComponent_)) + "\n");
    showLegend({"wizard_legend_f_forward", "wizard_legend_r_redefine_params_one"},
               "wizard_prompt_action");
    for (;;) {
        const Answer answer = askChoice("F/r", "F");
        if (answer.isLetter('F') || answer.isLetter('N')) break;
        if (answer.isLetter('R')) {
            redefine_ = true;
            break;
        }
        say("wizard_prompt_action_retry");
    }
    // The walk goes on with the next component, or restarts at this one's
    // first setting; either way this block is closed.
    if (!redefine_) firstSetting_.reset();
    currentComponent_.reset();
}

void TextDlgOptions::Asker::ask(const ParamPtr& setting) {
    std::string current;
    if (setting->isDefined()) {
        // A value already set is offered before the default; with neither, the offer is empty.
        current = setting->getValue();
    } else if (setting->hasDefault()) {
        current = setting->getDefault();
    }
    switch (setting->kind()) {
        case Param::Kind::ENUM:
            askChoiceSetting(setting, current);
            break;
        case Param::Kind::BOOLEAN:
            print(setting->getDescription() + "\n");
            // Only the offer is reworded: Enter then hands "yes" rather than "true" to setValue().
            if (current == "true") current = "yes";
            if (current == "false") current = "no";
            askTextSetting(setting, current, false);
            break;
        case Param::Kind::GROUP:
            print("\n --- " + setting->getDescription() + " ---\n");
            break;
        case Param::Kind::PASSWORD:
            print(setting->getDescription() + "\n");
            askTextSetting(setting, current, true);
            break;
        case Param::Kind::STATIC_TEXT:
            print(setting->getDescription() + "\n" + setting->getName() + ": " +
                  setting->getDefault() + "\n");
            setting->setValue(setting->getDefault());
            break;
        case Param::Kind::HIDDEN:
            // Stored without a question, and the return skips the blank line that ends the other
            // kinds.
            setting->setValue(setting->getDefault());
            return;
        case Param::Kind::STRING:
        case Param::Kind::PATH:
        case Param::Kind::INTEGER:
        case Param::Kind::FLOAT:
        case Param::Kind::EMAIL:
        case Param::Kind::DOMAIN_NAME:
        case Param::Kind::HOST_NAME:
        case Param::Kind::URL:
            print(setting->getDescription() + "\n");
            askTextSetting(setting, current, false);
            break;
    }
    print("\n");
}

void TextDlgOptions::Asker::askChoiceSetting(const ParamPtr& setting, const std::string& current) {
    // The cast is unchecked and relies on kind() being ENUM only for a ParamEnum.
    const auto& choices = static_cast<const ParamEnum&>(*setting).getChoices();
    print(setting->getDescription() + "\n");
    // The choices are asked for by number alone: the setting's name heads
    // them, as it heads the answer of a text setting, so that two choice
    // settings (or one without a description) can be told apart.
    if (!setting->getName().empty()) print(setting->getName() + ":\n");
    // The number of the first choice equal to the current value, or 0 when none is. With choices
    // a, b, c and current b it becomes 2, so F picks b; with no match F picks 1.
    long marked = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const bool isCurrent = choices[i].first == current;
        if (isCurrent && marked == 0) marked = static_cast<long>(i + 1);
        print(numberColumn(static_cast<long>(i + 1)) + ". (" + (isCurrent ? "*" : " ") + ") " +
              choices[i].second + "\n");
    }
    const std::string hint = choices.size() > 1 ? "1-" + std::to_string(choices.size()) : "1";
    say("wizard_prompt_number");
    for (;;) {
        const Answer answer = askChoice(hint, "F");
        long picked = 0;
        if (answer.kind == Answer::NUMBER && answer.value >= 1 &&
            static_cast<std::size_t>(answer.value) <= choices.size()) {
            picked = answer.value;
        } else if (answer.isLetter('F') && !choices.empty()) {
            picked = marked ? marked : 1;
        }
        if (picked) {
            // Numbers start at 1 and the vector at 0: answer 2 stores choices[1].first, the value,
            // not the text shown for it.
            setting->setValue(choices[static_cast<std::size_t>(picked - 1)].first);
            return;
        }
        say("wizard_prompt_number_retry");
    }
}

void TextDlgOptions::Asker::askTextSetting(const ParamPtr& setting, const std::string& current,
                                           bool secret) {
    for (;;) {
        const std::string answer = secret ? askPassword(setting->getName(), current)
                                          : askText(setting->getName(), current);
        // The setting judges the answer itself. After a refusal the question comes again with the
        // original offer, not the refused text.
        if (setting->setValue(answer)) return;
        print(setting->getErrorMessage() + "\n");
    }
}
