// The installation-types page: the products, then the types of the current product.
#include "installer/console/TextDlgInstTypes.h"

#include "common/base/FormatMessage.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/InstTypes.h"
#include "installer/catalogue/Release.h"

namespace {}  // namespace

// Lets the user pick one type per product by number and redraws after each valid pick. With no
// choices it returns FORWARD before front() or draw() is reached. The picks are written straight
// into the inherited choices through chosen(), so they remain even if the page is left with BACK
// or QUIT. draw() and selectByNumber() share one numbering, product lines first, and must change
// together.
int TextDlgInstTypes::run() {
    showComponents = false;
    if (choice.empty()) return FORWARD;
    currentProduct_ = choice.front().first;
    draw();
    for (;;) {
        const Answer answer = askChoice(keyHint("F/b/q", lastNumber_), "F");
        // A number outside the list makes selectByNumber() return false, falls through the letter
        // tests and ends in the retry text.
        if (answer.kind == Answer::NUMBER && selectByNumber(answer.value)) {
            draw();
        } else if (answer.isLetter('F') || answer.isLetter('N')) {
            return FORWARD;
        } else if (answer.isLetter('L')) {
            // L moves forward like F and differs only in this flag, which run() clears at each
            // start.
            showComponents = true;
            return FORWARD;
        } else if (answer.isLetter('B') || answer.isLetter('P')) {
            return BACK;
        } else if (answer.isLetter('Q')) {
            return QUIT;
        } else {
            say("wizard_prompt_action_or_number_retry");
        }
    }
}

std::string TextDlgInstTypes::productTitle() const {
    std::string title = types->getProduct(currentProduct_).name;
    const std::string releaseId = catalogue->getSelectedReleaseId(currentProduct_);
    // The codename is added only if a release is selected and found; otherwise the title is the
    // product name alone.
    if (!releaseId.empty()) {
        const BuildManager::release_ptr release = catalogue->findRelease(releaseId);
        if (release) title += " " + release->codename;
    }
    return title;
}

void TextDlgInstTypes::draw() {
    long number = 1;
    const std::string title = productTitle();
    if (choice.size() == 1) {
        showHeader(format_message("insttypes_page_hdr1", title));
        say("insttypes_page_body");
        print("\n\n");
    } else {
        showHeader(Messages().get("insttypes_page_hdr"));
        say("insttypes_page_body");
        print("\n\n");
        // These lines come from types, not from choice, so each product listed there needs an
        // entry that chosen() can find.
        for (const InstTypes::product_t& product : types->products()) {
            print(numberColumn(number++) + ". (" +
                  (product.prod_id == currentProduct_ ? "*" : " ") + ") " + product.name + " (" +
                  product.getType(chosen(product.prod_id)).names.front() + " installation)\n");
        }
        print("\n" + format_message("insttypes_page_hdr1", title) + ":\n\n");
    }
    const std::string& current = chosen(currentProduct_);
    for (const InstTypes::type_t& type : types->getProduct(currentProduct_).types) {
        // A type is identified by its first name, which is also the value selectByNumber() stores.
        print(numberColumn(number++) + ". (" + (type.names.front() == current ? "*" : " ") + ") " +
              type.names.front() + "\n       " + type.description + "\n\n");
    }
    lastNumber_ = number - 1;
    print("\n");
    showLegend({"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit"},
               "wizard_prompt_action_or_number");
}

bool TextDlgInstTypes::selectByNumber(long number) {
    long c = 1;
    if (choice.size() > 1) {
        for (const InstTypes::product_t& product : types->products()) {
            if (c == number) {
                currentProduct_ = product.prod_id;
                return true;
            }
            ++c;
        }
    }
    const auto& list = types->getProduct(currentProduct_).types;
    // c is now the number of the first type. With two products c is 3, so 4 gives index 1, the
    // second type; 0 gives -3 and is rejected below. The signed type keeps such a result negative.
    const long index = number - c;
    if (index < 0 || index >= static_cast<long>(list.size())) return false;
    chosen(currentProduct_) = list[static_cast<std::size_t>(index)].names.front();
    return true;
}
