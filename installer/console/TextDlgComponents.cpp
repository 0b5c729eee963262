// The components page: the component tree of the current product as a numbered list with
// the keys that change it.
#include "installer/console/TextDlgComponents.h"

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/DwSubGroup.h"
#include "installer/components/MarkAllComponents.h"
#include "installer/components/MarkComponentsForUpgrade.h"
#include "installer/components/SelectedCounter.h"

namespace {

// Draws one numbered list, remembers its last number, and maps a typed number back to a product,
// component or sub-group by walking the same nodes again. The constructor collects products and
// marks upgrades; run() then alternates between draw() and dispatch() until dispatch() reports a
// result. The stack of open groups decides which list is current, and the current product filters
// it. drawNodes() and selectByNumber() must therefore skip and count the same rows, or a number
// would act on the wrong line.
const char* const kPageUnit = "installer/console/TextDlgComponents";

/// Offered in the list: not hidden, or hidden but shown because installed.
bool visible(const DwComponent& component) { return component.isShown(); }

}  // namespace

TextDlgComponents::TextDlgComponents(ConsoleIo& io, DlgMaker& maker, ComponentManager* components_,
                                     BuildManager* catalogue)
    : DlgComponents(components_, maker), TextDialog(io), catalogue_(catalogue) {
    // Each selected release adds one entry, even when it has no product; the id and name then stay
    // empty.
    for (const BuildManager::release_ptr& release : catalogue_->getReleases(true)) {
        if (!release->selected) continue;
        ProductEntry entry;
        if (release->product) {
            entry.id = release->product->id;
            entry.name = release->product->name;
        }
        products_.push_back(entry);
        for (const boost::shared_ptr<Build>& build : release->builds) {
            // One build with uninstall support in any selected release is enough to keep the page
            // useful when everything is installed.
            if (build && build->uninstall_support) uninstallPossible_ = true;
        }
    }
    // Has to come before front(), which is undefined on an empty vector.
    if (products_.empty()) THROW_INTERNAL_ERROR(kPageUnit);
    currentProduct_ = products_.front().id;
    // The visitor walks the tree first and its marks are applied in a second step. Doing this in
    // the constructor rather than in run() means that coming back to the same page does not mark
    // the upgrades again over the user's choices.
    ComponentManager::MarkComponentsForUpgrade upgrades{std::vector<std::string>()};
    components().accept(upgrades);
    upgrades.apply(components());
}

// The children of the innermost open group, or the top-level nodes when none is open. The
// reference stands for a different list as soon as openGroups_ changes, so fetch it again after
// opening or closing a group.
const ComponentManager::nodes_t& TextDlgComponents::currentNodes() const {
    return inGroup() ? openGroups_.back()->getChildren() : components().getNodes();
}

// Keeps the order of products_ and drops entries whose id is not in productIds. The pointers lead
// into products_, which only the constructor fills, so they stay valid while the page exists.
std::vector<const TextDlgComponents::ProductEntry*> TextDlgComponents::shownProducts() const {
    std::vector<const ProductEntry*> shown;
    for (const ProductEntry& entry : products_) {
        if (productIds.count(entry.id)) shown.push_back(&entry);
    }
    return shown;
}

int TextDlgComponents::run() {
    // Every run starts at the top level, even if the page was last left from inside a group.
    openGroups_.clear();
    // productIds has to be filled before run(): if it matches no entry, draw() raises an internal
    // error.
    if (!productIds.empty()) currentProduct_ = *productIds.begin();
    if (components().isAllInstalled() && !uninstallPossible_) {
        // Nothing to choose: on to the completion of the earlier run.
        if (interruptedRunFound) return FORWARD;
        print("\n");
        say("components_allready_installed");
        print("\n");
        return QUIT;
    }
    draw();
    for (;;) {
        // Inside a group F is not offered, since dispatch() accepts it only at the top level; B
        // closes the group there instead of leaving the page.
        const Answer answer = inGroup() ? askChoice(keyHint("B/q/a/d", lastNumber_), "B")
                                        : askChoice(keyHint("F/b/q/a/d", lastNumber_), "F");
        int result = 0;
        if (dispatch(answer, result)) return result;
    }
}

// Sets result only when it returns true. Otherwise it has already redrawn the page or printed the
// retry text, and run() simply asks again.
bool TextDlgComponents::dispatch(const Answer& answer, int& result) {
    if (answer.kind == Answer::NUMBER) {
        bool acted = false;
        try {
            acted = selectByNumber(answer.value);
        } catch (const error& refused) {
            showMessageAndWait(refused.message());
            // A refused change counts as handled, so the page is redrawn after the message instead
            // of the number being reported as invalid.
            acted = true;
        }
        if (acted) {
            draw();
        } else {
            say("wizard_prompt_action_or_number_retry");
        }
    } else if (!inGroup() && (answer.isLetter('F') || answer.isLetter('N'))) {
        // After an interrupted run the user may go on with nothing selected; otherwise at least
        // one component is required.
        if (components().isAnySelected() || interruptedRunFound) {
            result = FORWARD;
            return true;
        }
        showMessageAndWait(Messages().get("components_atleast_one"));
        draw();
    } else if (answer.isLetter('B') || answer.isLetter('P')) {
        if (!inGroup()) {
            result = BACK;
            return true;
        }
        // Closes one level only, so from a group within a group the outer group is shown next.
        openGroups_.pop_back();
        draw();
    } else if (answer.isLetter('A') || answer.isLetter('D')) {
        markAll(answer.isLetter('A') ? REQ_INSTALL : REQ_LEAVE);
        draw();
    } else if (answer.isLetter('Q')) {
        result = QUIT;
        return true;
    } else {
        say("wizard_prompt_action_or_number_retry");
    }
    return false;
}

// Works on the list on screen: the open group, or the top level of the current product. The
// requests are first collected in a changeset, then resolved against the whole component tree, and
// reach the components only if confirmChanges() agrees.
void TextDlgComponents::markAll(request_mode_t request) {
    ComponentsChangeset changeset;
    const bool skip_hidden = true;
    const bool mark_explicit = true;
    ComponentsChangeset::MarkAllComponents(&changeset, currentProduct_, request, skip_hidden,
                                           mark_explicit)
        .apply(currentNodes());
    // Resolving comes before the question so that the user confirms the resolved changeset, not
    // just the rows marked directly.
    components().resolveComponents(&changeset);
    if (confirmChanges(changeset)) components().applyChanges(changeset);
}

std::string TextDlgComponents::countsText(const std::string& productId,
                                          const std::string& group) const {
    ComponentManager::SelectedCounter counter(productId);
    components().accept(counter);
    const auto& counters = counter.getCounters();
    const auto found = counters.find(group);
    // A group without an entry in the counters is shown as 0 and 0; dereferencing end() would be
    // undefined.
    const std::pair<int, int> counts =
        found == counters.end() ? std::make_pair(0, 0) : found->second;
    return format_message("components_page_num_selected", counts.first, counts.second);
}

void TextDlgComponents::draw() {
    // Numbering runs on from the product lines into the nodes: with two products shown they take 1
    // and 2, and the first node gets 3.
    long number = 1;
    if (inGroup()) {
        showHeader(Messages().get("components_page_hdr") + " / " + openGroups_.back()->getName());
        say("components_page_body3");
        print("\n");
    } else {
        const std::vector<const ProductEntry*> shown = shownProducts();
        // A single product gets no numbered line, because there is nothing to switch to;
        // selectByNumber() makes the same test.
        if (shown.size() > 1) {
            showHeader(Messages().get("components_page_hdr"));
            say("components_page_body1");
            print("\n\n");
            std::string currentName;
            for (const ProductEntry* entry : shown) {
                const bool current = entry->id == currentProduct_;
                if (current) currentName = entry->name;
                print(std::to_string(number++) + ". (" + (current ? "*" : " ") + ") " +
                      entry->name + "  ........ " + countsText(entry->id, "") + "\n");
            }
            print("\n" + format_message("components_page_body2", currentName) + "\n\n");
        } else {
            if (shown.empty()) THROW_INTERNAL_ERROR(kPageUnit);
            showHeader(Messages().get("components_page_hdr1") + shown.front()->name);
            print(" " + countsText(shown.front()->id, "") + "\n\n" +
                  format_message("components_page_body2", shown.front()->name) + "\n\n");
        }
    }
    drawNodes(number);
    // number is already one past the last row. Two products, one sub-group and a radio group with
    // two visible alternatives take 1 to 5, so number ends at 6 and 5 is kept for the key hint.
    lastNumber_ = number - 1;
    bool hasGroup = false;
    for (const DwCompNode::ptr& node : currentNodes()) {
        if (node->getProductId() == currentProduct_ && node->kind() == DwCompNode::Kind::SUB_GROUP)
            hasGroup = true;
    }
    print("\n");
    say(hasGroup ? "components_page_bottom_toggle_groups"
                 : "components_page_bottom_toggle_components");
    print("\n\n");
    if (inGroup()) {
        showLegend({"wizard_legend_b_back", "wizard_legend_q_quit", "wizard_legend_a_select_all",
                    "wizard_legend_d_deselect_all"},
                   "wizard_prompt_action_or_number");
    } else {
        showLegend({"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit",
                    "wizard_legend_a_select_all", "wizard_legend_d_deselect_all"},
                   "wizard_prompt_action_or_number");
    }
}

// The description line takes no number; only visible alternatives do, and number is passed by
// reference so that the caller counts on from there.
void TextDlgComponents::drawRadioGroup(const DwRadioGroup& radio, long& number) {
    print("\n  " + radio.getDescription() + "\n");
    for (const DwComponent::ptr& alternative : radio.getAlternatives()) {
        if (!visible(*alternative)) continue;
        print(numberColumn(number++) + ". (" + alternative->getStateChar() + ") " +
              alternative->description + "\n");
    }
    print("\n");
}

void TextDlgComponents::drawNodes(long& number) {
    for (const DwCompNode::ptr& node : currentNodes()) {
        // Nodes of other products are passed over without using a number.
        if (node->getProductId() != currentProduct_) continue;
        switch (node->kind()) {
            case DwCompNode::Kind::RADIO_GROUP:
                drawRadioGroup(static_cast<const DwRadioGroup&>(*node), number);
                break;
            case DwCompNode::Kind::SUB_GROUP: {
                const DwSubGroup& group = static_cast<const DwSubGroup&>(*node);
                print(numberColumn(number++) + ". [" + group.getStateChar() + "] <+> " +
                      group.getDescription() + " // " +
                      countsText(currentProduct_, group.getName()) + "\n");
                break;
            }
            case DwCompNode::Kind::COMPONENT: {
                const DwComponent& component = static_cast<const DwComponent&>(*node);
                if (!visible(component)) break;
                // A required component has a fixed star instead of a state character, but still
                // takes a number.
                if (component.isRequired()) {
                    print(numberColumn(number++) + ".  *  " + component.description + "\n");
                } else {
                    print(numberColumn(number++) + ". [" + component.getStateChar() + "] " +
                          component.description + "\n");
                }
                break;
            }
        }
    }
}

// Replays the numbering of draw() with c as the number of the next row, and returns false when no
// row matches. Any change to which rows are drawn, or to their order, has to be made here too.
bool TextDlgComponents::selectByNumber(long number) {
    long c = 1;
    if (!inGroup()) {
        const std::vector<const ProductEntry*> shown = shownProducts();
        if (shown.size() > 1) {
            for (const ProductEntry* entry : shown) {
                // c moves on whether or not the line matches, so after two products it stands at
                // 3, the first node's number.
                if (c++ == number) {
                    currentProduct_ = entry->id;
                    return true;
                }
            }
        }
    }
    for (const DwCompNode::ptr& node : currentNodes()) {
        if (node->getProductId() != currentProduct_) continue;
        switch (node->kind()) {
            case DwCompNode::Kind::RADIO_GROUP:
                for (const DwComponent::ptr& alternative :
                     boost::static_pointer_cast<DwRadioGroup>(node)->getAlternatives()) {
                    if (!visible(*alternative)) continue;
                    if (c++ == number) {
                        toggleComponent(alternative);
                        return true;
                    }
                }
                break;
            case DwCompNode::Kind::SUB_GROUP:
                // This break leaves only the switch; the loop goes on with the next node.
                if (c++ != number) break;
                // The push changes what currentNodes() returns, so the method returns at once
                // instead of continuing the loop.
                openGroups_.push_back(boost::static_pointer_cast<DwSubGroup>(node));
                return true;
            case DwCompNode::Kind::COMPONENT: {
                const DwComponent::ptr component = boost::static_pointer_cast<DwComponent>(node);
                // The order of the tests matters: a hidden component stops at the first one and
                // leaves c unchanged, just as it gets no number when drawn.
                if (!visible(*component) || c++ != number) break;
                toggleComponent(component);
                return true;
            }
        }
    }
    return false;
}
