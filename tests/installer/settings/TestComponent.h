/*
 * Gives tests a ParamOwner whose answers come from public fields, so a test changes an answer by
 * assigning a field, even after the component has been handed out through the shared_ptr that
 * makeComponent returns.
 */
#pragma once

#include <memory>
#include <string>

#include "installer/settings/ParamOwner.h"

/// A component as the settings see it, with every answer set by the test.
struct TestComponent : ParamOwner {
    explicit TestComponent(std::string product = "panel", std::string parameters_file = "")
        : product(std::move(product)), parametersFile(std::move(parameters_file)) {}

    std::string getProductId() const override { return product; }
    int getInstallMode() const override { return mode; }
    bool willBeInstalledOrUpgraded() const override {
        // True with the defaults; clearing requested or choosing a mode other than INSTALL and
        // UPGRADE makes it false.
        return requested && (mode == INSTALL || mode == UPGRADE);
    }
    std::string getParametersFilePath() const override { return parametersFile; }

    std::string product;
    std::string parametersFile;
    int mode = INSTALL;
    bool requested = true;
};

inline std::shared_ptr<TestComponent> makeComponent(const std::string& product = "panel",
                                                    const std::string& parameters_file = "") {
    return std::make_shared<TestComponent>(product, parameters_file);
}
