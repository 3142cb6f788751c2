/*
 * Builds the module under test over an in-process service and gives it plain objects for the list
 * and controls it writes to, whose public fields a test reads back.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/remote_access_layer.h"
#include "forms/app.h"
#include "platform/message_sink.h"
#include "platform/recording_message_sink.h"
#include "platform/remote_access_double.h"

namespace tarvolin::test {

class FakeCombo final : public app::EntryNameList {
public:
    // The leftover item shows whether a fill clears the list first.
    std::vector<std::wstring> items{L"stale"};
    int listIndex = -1;
    void Clear() override {
        items.clear();
        listIndex = -1;
    }
    void AddItem(const std::wstring& text) override { items.push_back(text); }
    int ListCount() const override { return static_cast<int>(items.size()); }
    void SetListIndex(int index) override { listIndex = index; }
};

class FakePhonebookControls final : public app::PhonebookControls {
public:
    std::wstring comName2 = L"unchanged";
    int deleteButtonsEnabled = -1; // -1 never set
    void SetComName2Text(const std::wstring& text) override { comName2 = text; }
    void SetDeleteButtonsEnabled(bool enabled) override { deleteButtonsEnabled = enabled ? 1 : 0; }
};

// The module over the in-process service, its pauses passing on the service's clock, its boxes recorded.
class RasTest : public ::testing::Test {
protected:
    void SetUp() override { forms::App::SetTitle(L"Tarvolin"); }

    // The order counts: members are built from top to bottom, and connect takes ras and its pause,
    // so ras has to stand above it.
    platform::RemoteAccessDouble ras;
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink sinkInPlace{sink};
    app::ModConnect connect{ras, ras.Pause()};
};

} // namespace tarvolin::test
