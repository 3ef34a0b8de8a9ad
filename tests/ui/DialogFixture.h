// What a dialog needs in a widget test: a context whose program folder is a
// scratch folder and whose message boxes are answered by a recording fake.
#pragma once

#include "support/FakePorts.h"
#include "ui/AppContext.h"

#include <QTemporaryDir>

namespace tessel::testing {

struct DialogContext {
    DialogContext()
    {
        context.messages = &messages;
        const std::string folder = dir.path().toStdString() + "/";
        context.files = portableLocations(folder, folder + "tessel.ini");
    }
    QTemporaryDir dir;
    FakeMessages messages;
    ui::AppContext context;
};

} // namespace tessel::testing
