// How every window shows designs: the threads flat or realistic, the fabric under them, the
// trims' marks and the message text (View > Realistic Threads, Fabric Color, Trim Marks and
// Messages). The application owns the one choice, keeps it in the settings and hands it to
// every view, which draws by it.
#pragma once

#include <QColor>
#include <QObject>

struct DisplayValues {
    bool realistic = false;
    QColor fabric = Qt::white;
    bool trim_marks = true;
    bool messages = true;
    bool operator==(const DisplayValues& o) const {
        return realistic == o.realistic && fabric == o.fabric && trim_marks == o.trim_marks &&
               messages == o.messages;
    }
};

class DisplayChoice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const DisplayValues& values() const { return values_; }
    // Every view follows a change (an opaque fabric only: a design is never shown on nothing).
    void choose(const DisplayValues& values);

signals:
    void changed();

private:
    DisplayValues values_;
};
