#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/entries/phonebook_entries.h"
#include "app/remote_access_layer.h"
#include "platform/network_connections.h"
#include "platform/recording_message_sink.h"
#include "platform/remote_access_double.h"
#include "platform/system_code_page.h"
#include "tests/support/temp_folder.h"

namespace tarvolin::test {

namespace fs = std::filesystem;

// The tab as a test sees it: the texts it offers and everything done to it, in order.
class FakeEntryView final : public app::EntryView {
public:
    explicit FakeEntryView(app::ModConnect& connect) : connect_(connect) {}

    std::wstring entryName = L"宽带连接";
    std::wstring userName = L"user@isp";
    std::wstring password = L"123456";
    std::wstring userName1, password1;              // the connect tab's boxes
    std::wstring nameTexts;                         // both name boxes, once set
    std::vector<std::vector<std::wstring>> refills; // the phone book at each refill of the two lists
    std::vector<std::wstring> events;               // "box:<text>", "refill", "names:<text>", "doevents"
    bool alive = true;
    std::function<void(std::wstring_view)> whileBoxShown;

    std::wstring EntryNameText() override { return entryName; }
    std::wstring UserNameText() override { return userName; }
    std::wstring PasswordText() override { return password; }
    void SetConnectAccount(const std::wstring& user, const std::wstring& pass) override {
        userName1 = user;
        password1 = pass;
        events.push_back(L"account");
    }
    void RefillEntryLists() override {
        refills.push_back(connect_.ReadPhonebookEntryNames().value_or(std::vector<std::wstring>{}));
        events.push_back(L"refill");
    }
    void SetEntryNameTexts(const std::wstring& name) override {
        nameTexts = name;
        events.push_back(L"names:" + name);
    }
    void ShowMessage(std::wstring_view text) override {
        events.push_back(L"box:" + std::wstring(text));
        if (whileBoxShown) whileBoxShown(text);
    }
    void DoEvents() override { events.push_back(L"doevents"); }
    bool Alive() override { return alive; }

    std::vector<std::wstring> Boxes() const {
        std::vector<std::wstring> boxes;
        for (const auto& e : events)
            if (e.starts_with(L"box:")) boxes.push_back(e.substr(4));
        return boxes;
    }

private:
    app::ModConnect& connect_;
};

// The handlers over the in-process service, a connections folder that shows the phone book's entries and
// the adapters, a desktop of their own, and a phone-book tool that is only recorded.
class EntriesTest : public testing::Test {
protected:
    EntriesTest() {
        folder.names = [this] {
            std::vector<std::wstring> names = adapters;
            for (const auto& entry : ras.line.state.entries)
                names.push_back(platform::FromSystemCodePage(entry.name));
            return names;
        };
        entries.startProgram = [this](std::wstring_view line) -> DWORD {
            started.emplace_back(line);
            return toolStarts ? 1234 : 0;
        };
        entries.desktopFolder = [this] { return desktop.Path(); };
    }

    std::vector<std::wstring> EntryNames() {
        return connect.ReadPhonebookEntryNames().value_or(std::vector<std::wstring>{});
    }

    platform::RemoteAccessDouble ras;
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink sinkInPlace{sink};
    app::ModConnect connect{ras, ras.Pause()};
    platform::NetworkConnectionsDouble folder;
    platform::ScopedNetworkConnections folderInPlace{folder};
    std::vector<std::wstring> adapters{L"本地连接", L"无线网络连接"};
    TempFolder desktop;
    std::vector<std::wstring> started;
    bool toolStarts = true;
    std::vector<std::pair<std::wstring, std::wstring>> saved;
    FakeEntryView view{connect};
    app::PhonebookEntries entries{view, connect,
                                  [this](const std::wstring& u, const std::wstring& p) { saved.emplace_back(u, p); }};
};

} // namespace tarvolin::test
