// The releases page: the catalogue's releases by product, products ticked and one release
// chosen per product.
#include "installer/console/TextDlgReleases.h"

#include <sstream>

#include "common/base/CustomerFeedback.h"
#include "common/base/FormatMessage.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/console/DlgMaker.h"

namespace {

// Keeps a flat list in which each product line is followed by its release lines, and lets the
// operator tick products and choose releases by number. The constructor fills the list from the
// catalogue; run() then leaves at once when nothing is left to choose, or draws the list and reads
// answers. draw() and selectByNumber() each count through the list, so a change to the numbering
// in one has to be matched in the other. Ticks are kept in the list, while the chosen release is
// kept by the catalogue. A release without a product goes under the empty id.
std::string productIdOf(const Release& release) {
    return release.product ? release.product->id : std::string();
}

}  // namespace

TextDlgReleases::TextDlgReleases(ConsoleIo& io, DlgMaker& maker, BuildManager* catalogue_,
                                 Repository* repository_, bool allVersions)
    : DlgReleases(catalogue_, repository_, maker), TextDialog(io), allVersions_(allVersions) {
    const Opsys system;
    std::string previous;
    bool first = true;
    for (const BuildManager::release_ptr& release : catalogue->getReleases(true)) {
        if (!release->hasSupportedBuild(system)) continue;
        const std::string id = productIdOf(*release);
        // A product line starts wherever the id changes, so the catalogue has to deliver releases
        // grouped by product. The first flag is needed because an empty id would equal the initial
        // previous.
        if (first || id != previous) {
            Item product;
            product.productId = id;
            product.productName = release->product ? release->product->name : id;
            std::string chosen = catalogue->getSelectedReleaseId(id);
            // Without a selected release the current one is selected. The product starts ticked
            // when either was found.
            if (chosen.empty()) {
                chosen = catalogue->getCurrentReleaseId(id);
                if (!chosen.empty()) catalogue->selectRelease(id, chosen);
            }
            product.ticked = !chosen.empty();
            items_.push_back(product);
        }
        first = false;
        previous = id;
        Item line;
        // The line only borrows the release, so the catalogue has to keep it alive as long as the
        // page.
        line.release = release.get();
        items_.push_back(line);
        if (release->isCurrent()) catalogue->selectRelease(id, release->id);
    }
}

// Each forward exit of run() goes through here, also when the page itself is passed over.
int TextDlgReleases::forward() {
    if (is_customer_feedback_undecided()) {
        print("\n");
        set_customer_feedback_enabled(
            maker().askYesNo(Messages().get("ask_customer_feedback"), true));
    }
    return FORWARD;
}

TextDlgReleases::Modes TextDlgReleases::modes() const {
    Modes m;
    // With all versions asked for, the flags stay false: the full list is shown and the page is
    // not passed over.
    if (allVersions_) return m;
    int products = 0;
    for (const Item& item : items_) products += item.release ? 0 : 1;
    m.singleProduct = products == 1;
    // Two lines, a product and then a release, mean there is nothing to choose, provided that
    // release is selected.
    if (items_.size() == 2 && !items_[0].release && items_[1].release) {
        m.singleRelease = items_[1].release->selected;
    }
    // One product with two releases counts as an update when the second is the current one and
    // both share a codename that is not empty. This relies on the catalogue listing the newer
    // release first.
    if (items_.size() == 3 && !items_[0].release && items_[1].release && items_[2].release) {
        const Release& newer = *items_[1].release;
        const Release& installed = *items_[2].release;
        m.update = installed.isCurrent() && !newer.codename.empty() &&
                   newer.codename == installed.codename;
    }
    return m;
}

int TextDlgReleases::run() {
    const Modes m = modes();
    if (m.singleRelease && canContinue()) return forward();
    // In compact form the only product line is left out and its releases are numbered from 1.
    const bool compact = m.update || m.singleProduct;
    draw(m.update, compact);
    for (;;) {
        const Answer answer = askChoice(keyHint("F/b/q/s", lastNumber_), "F");
        if (answer.kind == Answer::NUMBER) {
            if (selectByNumber(answer.value, compact)) {
                // A tick shows or hides release lines and so shifts the numbers below; the page
                // has to be drawn again before the next number is read.
                draw(m.update, compact);
            } else {
                say("wizard_prompt_action_or_number_retry");
            }
        } else if (answer.isLetter('F') || answer.isLetter('N')) {
            if (canContinue()) return forward();
            draw(m.update, compact);
        } else if (answer.isLetter('B') || answer.isLetter('P')) {
            return BACK;
        } else if (answer.isLetter('Q')) {
            return QUIT;
        } else if (answer.isLetter('S')) {
            // Without advanced settings S just draws the page again. QUIT from there ends this
            // page too; other results come back to it.
            if (advancedSettings && advancedSettings->run() == QUIT) return QUIT;
            draw(m.update, compact);
        } else {
            say("wizard_prompt_action_or_number_retry");
        }
    }
}

void TextDlgReleases::draw(bool update, bool compact) {
    showHeader(Messages().get("releases_page_hdr"));
    if (items_.empty()) {
        std::ostringstream system;
        system << Opsys();
        print(format_message("releases_no_avail", "\"" + system.str() + "\"") + "\n\n\n");
    } else {
        if (!update) {
            say("releases_page_body");
            print("\n");
        }
        long number = 1;
        bool expanded = false;
        for (const Item& item : items_) {
            if (!item.release) {
                if (compact) {
                    expanded = true;
                    continue;
                }
                print("\n" + std::to_string(number) + ". [" + (item.ticked ? "*" : " ") + "] " +
                      item.productName + "\n");
                // Releases of an unticked product are hidden and take no number. With A ticked and
                // holding two releases, A is 1, its releases 2 and 3, and B is 4; with A unticked,
                // B is 2.
                expanded = item.ticked;
                ++number;
                continue;
            }
            if (!expanded) continue;
            print(std::string(compact ? "" : "  ") + std::to_string(number) + ". " +
                  (item.release->selected ? "(*) " : "( ) ") +
                  label(*item.release, number, update) + "\n");
            ++number;
        }
        // number is already the next free one here; the last one shown goes into the key hint of
        // run().
        lastNumber_ = number - 1;
        print("\n");
    }
    showLegend({"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit",
                "wizard_legend_s_advanced_settings"},
               "wizard_prompt_action_or_number");
}

std::string TextDlgReleases::label(const Release& release, long number, bool update) const {
    if (update) {
        // In an update the list holds two releases: number 1 is the newer one, number 2 the
        // installed one.
        return Messages().get(number == 1 ? "releases_install_latest_update"
                                          : "releases_add_remove_components");
    }
    std::string text;
    if (allVersions_) {
        text = release.name;
    } else {
        text = (release.product ? release.product->name : std::string()) + " " + release.codename;
        if (number > 3) text += " " + release.version.toString();
    }
    if (release.isVisible(1, allVersions_)) text += " (" + release.getTagsText() + ")";
    return text;
}

bool TextDlgReleases::selectByNumber(long number, bool compact) {
    // The compact page hides the product line, but this walk still counts it. A typed 1 becomes
    // target 2: the product takes 1 and its first release 2.
    const long target = number + (compact ? 1 : 0);
    long counter = 1;
    bool expanded = false;
    for (Item& item : items_) {
        if (!item.release) {
            expanded = item.ticked;
            if (counter == target) {
                tickProduct(item);
                return true;
            }
            ++counter;
            continue;
        }
        if (!expanded) continue;
        if (counter == target) {
            // Nothing is noted in the list itself; draw() takes the mark from release->selected.
            catalogue->selectRelease(productIdOf(*item.release), item.release->id);
            return true;
        }
        ++counter;
    }
    return false;
}

void TextDlgReleases::tickProduct(Item& item) {
    if (item.ticked) {
        // Unticking also drops the product's selection in the catalogue, not just the mark on the
        // page.
        catalogue->unselectProductReleases(item.productId);
        item.ticked = false;
        return;
    }
    item.ticked = true;
    std::string chosen;
    for (const BuildManager::release_ptr& release : catalogue->getReleases(false)) {
        if (productIdOf(*release) != item.productId) continue;
        // The first release of the product is taken unless a current one follows. With 7, 6
        // (current) and 5, chosen goes from 7 to 6 and stays there.
        if (chosen.empty() || release->isCurrent()) chosen = release->id;
    }
    if (!chosen.empty()) catalogue->selectRelease(item.productId, chosen);
}
