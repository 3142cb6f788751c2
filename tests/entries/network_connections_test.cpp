#include <gtest/gtest.h>

#include "platform/network_connections.h"

namespace tarvolin::platform {
namespace {

// Windows lists its connections there; Wine may have no such folder. Either way the answers agree.
TEST(ShellNetworkConnections, NamesItemsOnlyOfAFolderItFound) {
    ShellNetworkConnections shell;
    EXPECT_FALSE(shell.ItemNames().has_value()); // nothing asked yet
    for (int look = 0; look < 2; ++look) {
        const bool open = shell.OpenFolder();
        EXPECT_EQ(shell.ItemNames().has_value(), open);
    }
}

TEST(ShellNetworkConnections, TheShellsOwnIsInPlaceUntilATestReplacesIt) {
    NetworkConnections& shell = CurrentNetworkConnections();
    NetworkConnectionsDouble fake;
    {
        ScopedNetworkConnections inPlace(fake);
        EXPECT_EQ(&CurrentNetworkConnections(), &fake);
    }
    EXPECT_EQ(&CurrentNetworkConnections(), &shell);
}

} // namespace
} // namespace tarvolin::platform
