"""A stand-in of yum's library for testing the yum transaction script under
Python 3 (yum itself runs on Python 2 only, and is not on this system).

It offers just what the script calls, over a scripted package world: the test
sets YumBase.world to a World and reads back what the script asked for."""

import fnmatch

from yum import Errors, constants  # noqa: F401  (the script reaches them as yum.X)


class Package(object):
    def __init__(self, name, version, release="1", epoch="0", arch="noarch", repoid="base"):
        self.name, self.version, self.release = name, version, release
        self.epoch, self.arch, self.repoid = epoch, arch, repoid
        self.pkgtup = (name, arch, epoch, version, release)

    def __str__(self):
        return "%s-%s:%s-%s.%s" % (self.name, self.epoch, self.version, self.release, self.arch)


class Member(object):
    def __init__(self, po, state):
        self.po, self.output_state, self.pkgtup, self.name = po, state, po.pkgtup, po.name
        # yum's state for rpm: "u" installs or updates, "e" erases.
        self.ts_state = "e" if state == constants.TS_ERASE else "u"


class TsInfo(object):
    def __init__(self):
        self.members = []

    def add(self, po, state):
        """Marks po; marking a package again replaces its member, as yum's
        transaction keeps one member per package."""
        self.remove(po.pkgtup)
        member = Member(po, state)
        self.members.append(member)
        return member

    def getMembers(self):
        return list(self.members)

    def getMembersWithState(self, output_states=()):
        return [m for m in self.members if m.output_state in output_states]

    def matchNaevr(self, name=None):
        return [m for m in self.members if m.name == name]

    def remove(self, pkgtup):
        self.members = [m for m in self.members if m.pkgtup != pkgtup]


class Repo(object):
    def __init__(self, repo_id, enabled):
        self.id, self.enabled, self.skip_if_unavailable = repo_id, enabled, False


class Repos(object):
    def __init__(self, repos):
        self.repos = dict((r.id, r) for r in repos)
        self.callback = None
        self.progress = None

    def listEnabled(self):
        return [r for r in self.repos.values() if r.enabled]

    def enableRepo(self, repo_id):
        if repo_id not in self.repos:
            return []
        self.repos[repo_id].enabled = True
        return [repo_id]

    def getRepo(self, repo_id):
        return self.repos[repo_id]

    def setProgressBar(self, meter):
        self.progress = meter


class RpmDb(object):
    def __init__(self, world):
        self.world = world

    def returnPackages(self, patterns=None):
        return [p for p in self.world.installed
                if any(fnmatch.fnmatch(str(p), pat) or p.name == pat for pat in patterns or [])]


class Result(object):
    def __init__(self, code):
        self.return_code = code


class World(object):
    """What the stand-in library knows and does; the lists of failures are
    used up from the front."""

    def __init__(self):
        self.repos = [Repo("base", True)]
        self.installed = []
        self.available = []
        self.lock_errors = []      # LockError instances, one per doLock() call
        self.build_results = []    # (rc, messages) per buildTransaction(); then (2, [])
        self.process_steps = []    # per processTransaction(): (events, error or None, code)
        self.download_problems = []  # per downloadPkgs(): {package: [messages]}; then {}
        self.signatures = {}       # package name: (result, message) of sigCheckPkg; else (0, "")
        self.repository_keys = {}  # package name: error of getKeyForPackage, None: the key helps
        self.calls = []            # what the script asked for, in order
        self.processed = 0


class Conf(object):
    assumeyes = False


class PreConf(object):
    debuglevel = 2
    errorlevel = 2


class YumBase(object):
    world = None

    def __init__(self):
        self.preconf = PreConf()
        self.conf = Conf()
        self.repos = Repos(self.world.repos)
        self.tsInfo = TsInfo()
        self.rpmdb = RpmDb(self.world)

    def doLock(self):
        self.world.calls.append("lock")
        if self.world.lock_errors:
            raise self.world.lock_errors.pop(0)

    def doUnlock(self):
        self.world.calls.append("unlock")

    def closeRpmDB(self):
        pass

    def _matches(self, packages, kwargs):
        keys = ("name", "arch", "epoch", "version", "release")
        return [p for p in packages
                if all(kwargs.get(k) in (None, getattr(p, k)) for k in keys)]

    def install(self, **kwargs):
        self.world.calls.append(("install", kwargs))
        if self.tsInfo is None:
            self.tsInfo = TsInfo()
        found = self._matches(self.world.available, kwargs)
        if not found:
            raise Errors.YumBaseError("No package %s available." % kwargs.get("name"))
        po = found[-1]
        if any(p.name == po.name and p.version == po.version for p in self.world.installed):
            return []
        upgrade = any(p.name == po.name for p in self.world.installed)
        return [self.tsInfo.add(po, constants.TS_UPDATE if upgrade else constants.TS_INSTALL)]

    def reinstall(self, **kwargs):
        """yum's: the installed package again, in its version, from a
        repository; an error when it is not installed or not offered."""
        self.world.calls.append(("reinstall", kwargs))
        if self.tsInfo is None:
            self.tsInfo = TsInfo()
        installed = self._matches(self.world.installed, kwargs)
        if not installed:
            raise Errors.YumBaseError("No match for argument: %s" % kwargs.get("name"))
        found = [p for p in self.world.available
                 if any(p.name == i.name and p.version == i.version for i in installed)]
        if not found:
            raise Errors.YumBaseError("Problem in reinstall: no package %s matched to install"
                                      % kwargs.get("name"))
        return [self.tsInfo.add(found[-1], constants.TS_INSTALL)]

    def remove(self, pattern=None, **kwargs):
        self.world.calls.append(("remove", pattern or kwargs))
        if self.tsInfo is None:
            self.tsInfo = TsInfo()
        if pattern:
            found = self.rpmdb.returnPackages(patterns=[pattern])
        else:
            found = self._matches(self.world.installed, kwargs)
        return [self.tsInfo.add(po, constants.TS_ERASE) for po in found]

    def buildTransaction(self):
        self.world.calls.append("resolve")
        if self.world.build_results:
            return self.world.build_results.pop(0)
        return 2, []

    def downloadPkgs(self, pkglist, callback=None, callback_total=None):
        self.world.calls.append(("download", sorted(po.name for po in pkglist)))
        return self.world.download_problems.pop(0) if self.world.download_problems else {}

    def sigCheckPkg(self, po):
        """0: verified or not asked for; 1: the key is not installed; 2: fatal."""
        self.world.calls.append(("sigcheck", po.name))
        return self.world.signatures.get(po.name, (0, ""))

    def getKeyForPackage(self, po, askcb=None, fullaskcb=None):
        """Imports the key that the package's repository names (assumeyes
        set), and checks the package again; failures are yum errors."""
        self.world.calls.append(("getkey", po.name))
        if po.name not in self.world.repository_keys:
            raise Errors.YumBaseError("No key URL configured for repository %s" % po.repoid)
        failure = self.world.repository_keys[po.name]
        if failure:
            raise Errors.YumBaseError(failure)
        self.world.signatures[po.name] = (0, "")

    def processTransaction(self, callback=None, rpmDisplay=None):
        self.world.calls.append("process")
        self.world.processed += 1
        events, failure, code = (self.world.process_steps.pop(0) if self.world.process_steps
                                 else ([], None, 0))
        for state in events:
            callback.event(state)
        if failure:
            raise failure
        for member in self.tsInfo.getMembers():
            rpmDisplay.event(member.po, member.output_state, 1, 1, 1, len(self.tsInfo.members))
        return Result(code)
