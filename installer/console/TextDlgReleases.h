#pragma once

#include <string>
#include <vector>

#include "installer/console/DlgReleases.h"
#include "installer/console/TextDialog.h"

class Release;

/// The releases page: the catalogue's releases grouped by product, products
/// ticked and one release chosen per product. Passed over when the choice is
/// obvious (one product, its one release selected). Leaving forward asks
/// the customer-feedback question while the machine has no decision.
class TextDlgReleases : public DlgReleases, private TextDialog {
  public:
    /// One line of the list: a product line (release null) or a release line.
    struct Item {
        Release* release = nullptr;
        bool ticked = false;
        std::string productId;
        std::string productName;
    };

    /// Builds the list from the catalogue's releases that have a supported
    /// build, selecting each product's current release where none is.
    TextDlgReleases(ConsoleIo& io, DlgMaker& maker, BuildManager* catalogue, Repository* repository,
                    bool allVersions);
    /// FORWARD, BACK or QUIT.
    int run() override;

    const std::vector<Item>& getItems() const { return items_; }

  private:
    struct Modes {
        bool singleRelease = false;
        bool update = false;
        bool singleProduct = false;
    };
    Modes modes() const;
    /// Leaves forward, asking the operator first, once per machine, whether
    /// problem reports may be sent.
    int forward();
    void draw(bool update, bool compact);
    std::string label(const Release& release, long number, bool update) const;
    bool selectByNumber(long number, bool compact);
    void tickProduct(Item& item);

    std::vector<Item> items_;
    bool allVersions_;
    long lastNumber_ = 0;
};
