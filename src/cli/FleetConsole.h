#pragma once
// orvel-cli write with many ports: the fleet writer run to its end, with one
// progress line per port on stderr (redrawn in place, only when stderr is a
// terminal, like TConsoleView), each message a port shows as a line of its
// own above them, and one result line per port on stdout at the end.

#include "core/link/FleetWrite.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>

class TFleetConsole : public QObject {
    Q_OBJECT
public:
    // Follows writer from here on; it must outlive the console.
    explicit TFleetConsole(TFleetWriter &writer, QObject *parent = nullptr);
    ~TFleetConsole() override;

    // Runs the event loop until every port is at rest, then prints the
    // results. True when every radio was written (and verified).
    bool RunToEnd(bool verify);

    // "written and verified", "refused: the radio is model 6843 (--force
    // writes it)": the result column of a port, and after it the
    // PartlyWritten text when the radio may hold part of the data.
    static QString ResultText(const TFleetResult &result, bool verify);

private:
    static QString outcomeText(const TFleetResult &result, bool verify);
    struct PortLine {
        int position = 0;
        int maximum = 0;
        bool readingBack = false; // the bar started anew after the write: the read-back
        QString state; // empty while running
    };
    void progressed(int index, int position, int maximum);
    void messageShown(int index, const QString &text);
    void finished(int index);
    void scheduleDraw();
    void draw();
    void erase();

    TFleetWriter &m_writer;
    QList<PortLine> m_lines;
    bool m_terminal;
    bool m_drawn = false;
    bool m_verify = false;
    QTimer m_drawTimer; // at most one redraw per interval
};
