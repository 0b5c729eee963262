#pragma once

#include <memory>
#include <ostream>

#include "common/packages/Dependency.h"

class Package;

/// Why the resolver put a package on its black list. Printed into log lines
/// and told apart by kind in the explanations.
class Reason {
  public:
    typedef std::shared_ptr<Reason> ptr;
    virtual ~Reason();
    virtual void print(std::ostream& out) const = 0;
    std::string toString() const;
};

std::ostream& operator<<(std::ostream& out, const Reason& reason);

/// A requirement of the black-listed package has no usable provider.
class ReasonUnresolved : public Reason {
  public:
    explicit ReasonUnresolved(Dependency::ptr dependency) : dependency(std::move(dependency)) {}
    /// "dependency '<dependency>' is unresolved"
    void print(std::ostream& out) const override;
    Dependency::ptr dependency;
};

/// The black-listed package clashes with another one of the necessary list:
/// same name and another version, or a conflict.
class ReasonClash : public Reason {
  public:
    ReasonClash(const Package* package, const Package* newPackage)
        : package(package), newPackage(newPackage) {}
    /// "<package> is conflicting with newly installed <newPackage>"
    void print(std::ostream& out) const override;
    const Package* package;
    const Package* newPackage;
};
