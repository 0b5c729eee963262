#pragma once

#include <vector>

#include "installer/catalogue/ReleasesCompatibilityChecker.h"

class BackendProtocol;
class BuildManager;
class ComponentManager;
class Opsys;

/// The releases answer: "products", one "product" per product of the
/// catalogue (set-aside releases first), each with the releases that have a
/// build for the running system. With a component manager, a selected
/// release carries the installation types of its product.
/// feedbackUndecided sets "customer_feedback_required"; noTierFilter says
/// that no tier filter applies to the visibility of the releases' tags.
struct ReleasesAnswerSettings {
    const Opsys* system = nullptr;
    bool noTierFilter = true;
    bool feedbackUndecided = false;
};
void sendReleases(BackendProtocol& protocol, const BuildManager& catalogue,
                  const ComponentManager* manager, const ReleasesAnswerSettings& settings);

/// Status "warning" and "bestwith_info" with the proposals of the releases
/// compatibility check.
void sendBestWithInfo(BackendProtocol& protocol,
                      const std::vector<ReleasesCompatibilityChecker::BestWithReport>& reports);
