/*
 * Tests the way from raw interface data to the host's address, first in parts and then whole. The
 * parts run on made-up input: lists of entries for the choice, files for the route table, and a
 * fake query object for the listing. The last three tests use real links, so the normal process
 * only starts a rerun of itself in private namespaces and expects it to pass. In the rerun,
 * enterPrivateNetwork comes before the links are made and the real functions are asked.
 */
#include "common/system/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "common/system/HostInfo.h"
#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"

namespace {

// The result is in network byte order, as inet_pton writes it and as the entries hold it.
in_addr_t ip(const char* text) {
    struct in_addr address;
    EXPECT_EQ(1, ::inet_pton(AF_INET, text, &address)) << text;
    return address.s_addr;
}

iface_entry entry(const char* name, const char* address, const char* mask = "255.255.255.0") {
    iface_entry e;
    e.name = name;
    e.address = ip(address);
    e.netmask = ip(mask);
    return e;
}

// One choice: route names the default route's interface, "" when there is none, and primary is the
// address expected from the entries.
struct ChoiceCase {
    const char* what;
    std::vector<iface_entry> entries;
    const char* route;
    const char* primary;
};

TEST(NetworkInterfacesTest, ChoosesThePrimaryAddress) {
    const ChoiceCase cases[] = {
        {"no interface", {}, "", ""},
        {"the name decides first",
         {entry("eth1", "10.0.0.2"), entry("eth0", "192.0.2.5")},
         "",
         "192.0.2.5"},
        {"then the address",
         {entry("eth0", "192.0.2.9"), entry("eth0", "192.0.2.5"), entry("eth0", "192.0.2.7")},
         "",
         "192.0.2.5"},
        {"bridges of containers come last",
         {entry("docker0", "172.17.0.1"), entry("br-4f2a", "172.18.0.1"),
          entry("eth0", "192.0.2.5"), entry("virbr0", "192.168.122.1")},
         "",
         "192.0.2.5"},
        {"only bridges",
         {entry("docker0", "172.17.0.1"), entry("br-4f2a", "172.18.0.1")},
         "",
         "172.18.0.1"},
        {"the default route's interface wins",
         {entry("eth0", "192.0.2.5"), entry("eth1", "203.0.113.8")},
         "eth1",
         "203.0.113.8"},
        {"even when it is a bridge",
         {entry("br0", "198.51.100.4"), entry("eth0", "10.0.0.5")},
         "br0",
         "198.51.100.4"},
        {"an alias of the route's interface",
         {entry("eth1", "10.0.0.2"), entry("eth0:1", "198.51.100.7")},
         "eth0",
         "198.51.100.7"},
        {"the route's interface before its alias",
         {entry("eth0:0", "198.51.100.7"), entry("eth0", "198.51.100.9")},
         "eth0",
         "198.51.100.9"},
        {"a route through an interface without IPv4",
         {entry("docker0", "172.17.0.1"), entry("ens3", "192.0.2.5")},
         "wg0",
         "192.0.2.5"},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(c.primary, choose_primary_address(c.entries, c.route)) << c.what;
}

TEST(NetworkInterfacesTest, DefaultRouteInterfaceFromTheRouteTable) {
    const char* header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // Rows are in the format of /proc/net/route, where a little-endian machine shows addresses
    // with their bytes reversed: 000200C0 is 192.0.2.0. A default route has destination and mask
    // zero. Flag 1 means up and 2 means gateway, so 0003 counts and 0002 does not. In the metric
    // case the winner, 100, stands between 600 and 200, so taking the first or the last row would
    // fail.
    const struct {
        const char* what;
        const char* rows;
        const char* expected;
    } cases[] = {
        {"no routes", "", ""},
        {"only a network route", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         ""},
        {"one default route",
         "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
         "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
         "eth0"},
        {"the lowest metric",
         "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
         "eth1\t00000000\t0100000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
         "eth0\t00000000\t010200C0\t0003\t0\t0\t200\t00000000\t0\t0\t0\n",
         "eth1"},
        {"a route that is not up", "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         ""},
        {"a garbled row", "eth0\t00000000\n", ""},
    };
    for (const auto& c : cases) {
        TempDir dir("deckwright-net");
        std::ofstream(dir / "route") << header << c.rows;
        EXPECT_EQ(c.expected, default_route_interface(dir / "route")) << c.what;
    }
    // A route table that cannot be opened counts as no default route, not as an error.
    EXPECT_EQ("", default_route_interface("/nonexistent/route"));
}

/// Interface requests that answer from a table and record what was asked.
class FakeQueries : public IfaceQueries {
  public:
    std::vector<Address> configuration() override { return addresses; }
    bool hardwareAddress(const std::string& name, unsigned char bytes[6]) override {
        // Recorded before the answer is decided, so a query that failed can be told from one that
        // was not made.
        asked.insert("hw " + name);
        if (no_hardware.count(name)) return false;
        // The last byte is the length of the name, which ties the address to the interface asked
        // for: "eth0" gives 04.
        const unsigned char mac[6] = {0x52, 0x54, 0x00,
                                      0x0a, 0xbc, static_cast<unsigned char>(name.size())};
        std::copy(mac, mac + 6, bytes);
        return true;
    }
    bool netmask(const std::string& name, in_addr_t* mask) override {
        asked.insert("mask " + name);
        if (no_netmask.count(name)) return false;
        *mask = ip("255.255.0.0");
        return true;
    }

    std::vector<Address> addresses;
    std::set<std::string> no_hardware, no_netmask, asked;
};

TEST(NetworkInterfacesTest, ListingSkipsLoopbackAndInterfacesThatFailAQuery) {
    FakeQueries queries;
    queries.addresses = {{"lo", ip("127.0.0.1")},     {"eth0", ip("192.0.2.5")},
                         {"eth0:1", ip("192.0.2.6")}, {"veth9", ip("10.9.0.1")},
                         {"eth1", ip("10.0.0.2")},    {"lo:2", ip("127.0.0.2")}};
    // The two failures have different results: without a hardware address veth9 is dropped, while
    // eth1 without a netmask stays and gets 255.255.255.255. With both loopback entries gone,
    // three of the six addresses remain, in their original order.
    queries.no_hardware = {"veth9"};
    queries.no_netmask = {"eth1"};

    const std::vector<ifaceinfo> list = get_ifaceinfo(queries);
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ("eth0", list[0].name);
    EXPECT_EQ("192.0.2.5", list[0].address_text);
    EXPECT_EQ(ip("192.0.2.5"), list[0].address);
    EXPECT_EQ("255.255.0.0", list[0].netmask_text);
    EXPECT_EQ("52:54:00:0a:bc:04", list[0].hwaddr_text);

    EXPECT_EQ("eth0:1", list[1].name);
    EXPECT_EQ("", list[1].hwaddr_text);
    EXPECT_EQ(0u, queries.asked.count("hw eth0:1"));  // an alias has no hardware of its own

    EXPECT_EQ("eth1", list[2].name);
    EXPECT_EQ("255.255.255.255", list[2].netmask_text);
    EXPECT_EQ(0u, queries.asked.count("hw lo"));
}

// A failed ASSERT leaves only this function: the test is marked as failed, but the caller goes on
// with its next command.
void run(const std::string& command) { ASSERT_EQ(0, std::system(command.c_str())) << command; }

/// Adds a link named `name` with the address `address` and sets it up. It is
/// an empty bridge: loading the dummy-link module on first use would also
/// create a dummy0 in the machine's own network namespace.
void addLink(const std::string& name, const std::string& address) {
    run("ip link add " + name + " type bridge");
    run("ip addr add " + address + " dev " + name);
    // The kernel adds the route to the link's own subnet once the link is up; a default route
    // through a gateway in that subnet needs it.
    run("ip link set " + name + " up");
}

std::string readFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The next tests run in private network, mount and host-name namespaces
// (their own rerun of the test binary), where they make their links.

/// Brings loopback up and shows this network namespace's links in /sys.
void enterPrivateNetwork() {
    run("ip link set lo up");
    // A sysfs mount shows the network namespace of the process that mounts it, so the /sys
    // inherited from outside would still list the machine's links.
    ASSERT_EQ(0, ::mount("sysfs", "/sys", "sysfs", 0, nullptr)) << std::strerror(errno);
}

TEST(NetworkInterfacesTest, OnlyLoopbackGivesNoAddress) {
    // The outer process ends the test here with the verdict of the rerun; what follows runs only
    // inside the namespaces.
    if (!inRerun()) return expectRerunPasses({"--net", "--mount", "--uts"});
    enterPrivateNetwork();
    // Loopback is up and has its address by now, so the empty lists come from filtering and not
    // from a lack of interfaces.
    EXPECT_TRUE(get_ifaceinfo().empty());
    EXPECT_TRUE(get_iface_list().empty());
    EXPECT_EQ("", get_primary_ip_address());
}

TEST(NetworkInterfacesTest, ListsTheLinksOfThisHostAndChoosesTheirPrimaryAddress) {
    if (!inRerun()) return expectRerunPasses({"--net", "--mount", "--uts"});
    enterPrivateNetwork();
    // To the kernel these three links are all bridges, so docker0 can be ranked last only by its
    // name.
    addLink("docker0", "172.17.0.1/16");
    addLink("dummy0", "192.0.2.5/24");
    addLink("dummy1", "10.0.0.2/8");
    // The label makes the second address show up as an interface of its own, "dummy1:1": three
    // links give four entries.
    run("ip addr add 10.0.0.9/8 dev dummy1 label dummy1:1");

    std::map<std::string, ifaceinfo> listed;
    for (const ifaceinfo& info : get_ifaceinfo()) listed[info.name] = info;
    // Has to come before the lookups: operator[] would add an empty entry for a missing name and
    // change the size.
    ASSERT_EQ(4u, listed.size());
    EXPECT_EQ("192.0.2.5", listed["dummy0"].address_text);
    EXPECT_EQ("255.255.255.0", listed["dummy0"].netmask_text);
    EXPECT_EQ(readFirstLine("/sys/class/net/dummy0/address"), listed["dummy0"].hwaddr_text);
    EXPECT_EQ("10.0.0.9", listed["dummy1:1"].address_text);
    EXPECT_EQ("255.0.0.0", listed["dummy1:1"].netmask_text);
    EXPECT_EQ("", listed["dummy1:1"].hwaddr_text);
    EXPECT_EQ("255.255.0.0", listed["docker0"].netmask_text);

    // No default route: the first by name that is not a bridge.
    EXPECT_EQ("", default_route_interface());
    EXPECT_EQ("192.0.2.5", get_primary_ip_address());

    run("ip route add default via 10.0.0.1 dev dummy1");
    EXPECT_EQ("dummy1", default_route_interface());
    EXPECT_EQ("10.0.0.2", get_primary_ip_address());
}

/// Makes the resolver read only `hosts` (bind-mounted over /etc/hosts) in
/// this private mount namespace.
void resolveFrom(const TempDir& dir) {
    // With "files" as the one source, no name server is asked and the answers depend on the hosts
    // file alone.
    std::ofstream(dir / "nsswitch.conf") << "hosts: files\n";
    // Both files must exist before they can be bind-mounted; this one is filled case by case
    // later.
    std::ofstream(dir / "hosts");
    ASSERT_EQ(0, ::mount((dir / "nsswitch.conf").c_str(), "/etc/nsswitch.conf", nullptr, MS_BIND,
                         nullptr));
    ASSERT_EQ(0, ::mount((dir / "hosts").c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr));
}

TEST(NetworkInterfacesTest, TheHostsFullNameOrElseItsPrimaryAddress) {
    if (!inRerun()) return expectRerunPasses({"--net", "--mount", "--uts"});
    TempDir dir("deckwright-net");
    resolveFrom(dir);
    enterPrivateNetwork();

    // The case without a link has to stay first, because dummy0 is kept once it is made. The
    // canonical name is the first one after the address: "web1" becomes web1.example.test and is
    // accepted for its dot, "web3" has none and yields the primary address, and
    // localhost.localdomain is refused in spite of its dot.
    const struct {
        const char* what;
        const char* hostname;
        const char* hosts;
        bool with_link;
        const char* expected;
    } cases[] = {
        {"no interface and no name", "web0", "127.0.0.1 localhost\n", false, ""},
        {"a full name", "web1", "127.0.0.1 localhost\n192.0.2.5 web1.example.test web1\n", true,
         "web1.example.test"},
        {"a name that does not resolve", "web2", "127.0.0.1 localhost\n", true, "192.0.2.5"},
        {"a canonical name without a dot", "web3", "192.0.2.7 web3\n", true, "192.0.2.5"},
        {"localhost.localdomain", "localhost", "127.0.0.1 localhost.localdomain localhost\n", true,
         "192.0.2.5"},
        {"localhost", "localhost", "127.0.0.1 localhost\n", true, "192.0.2.5"},
    };
    for (const auto& c : cases) {
        if (c.with_link && !boost::filesystem::exists("/sys/class/net/dummy0"))
            addLink("dummy0", "192.0.2.5/24");
        ASSERT_EQ(0, ::sethostname(c.hostname, std::strlen(c.hostname)));
        {
            std::ofstream hosts(dir / "hosts", std::ios::trunc);  // same file, still mounted
            // The stream is closed at the end of this block, so the text is in the file before the
            // lookup reads it.
            hosts << c.hosts;
        }
        EXPECT_EQ(c.expected, get_host_fqdn()) << c.what;
    }
}

}  // namespace
