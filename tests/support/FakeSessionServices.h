#pragma once
#include <QStringList>

#include "support/FakeJournal.h"
#include "platform/SessionServices.h"

// Records each request; a service marked missing still records the attempt but answers false.
// The screen saver, the installed savers and the running programs are what the test sets.
class FakeSessionServices final : public SessionServices
{
public:
    enum class Service { PowerOff, Lock, ScreenSaver };

    explicit FakeSessionServices(FakeJournalPtr journal = {}) : m_journal(std::move(journal)) {}

    bool powerOff() override { return call(Service::PowerOff, QStringLiteral("powerOff")); }
    bool lockSession() override { return call(Service::Lock, QStringLiteral("lockSession")); }
    bool startScreenSaver() override { return call(Service::ScreenSaver, QStringLiteral("startScreenSaver")); }

    std::optional<ScreenSaverState> screenSaver() const override { return m_saver; }
    bool setScreenSaver(const ScreenSaverState& state) override
    {
        const QString name = QStringLiteral("setScreenSaver %1 %2").arg(state.active ? 1 : 0).arg(state.timeoutSeconds);
        m_calls.append(name);
        journalAdd(m_journal, name);
        if (!m_saver)
            return false;
        m_saver = state;
        return true;
    }
    QList<ScreenSaverProgram> screenSaverPrograms() const override { return m_savers; }
    QStringList runningPrograms() const override { return m_running; }

    void setMissing(Service service, bool missing = true)
    {
        m_missing[int(service)] = missing;
    }
    // The display server's screen saver (nothing: no display, setScreenSaver fails).
    void setScreenSaverState(std::optional<ScreenSaverState> state) { m_saver = state; }
    void setScreenSaverPrograms(const QList<ScreenSaverProgram>& savers) { m_savers = savers; }
    void setRunningPrograms(const QStringList& names) { m_running = names; }
    // The calls in order: "powerOff", "lockSession", "startScreenSaver", "setScreenSaver 1 600".
    const QStringList& calls() const { return m_calls; }
    int count(const QString& call) const { return int(m_calls.count(call)); }
    void clear() { m_calls.clear(); }

private:
    bool call(Service service, const QString& name)
    {
        m_calls.append(name);
        journalAdd(m_journal, name);
        return !m_missing[int(service)];
    }

    QStringList m_calls;
    bool m_missing[3] = {false, false, false};
    std::optional<ScreenSaverState> m_saver = ScreenSaverState{true, 600};
    QList<ScreenSaverProgram> m_savers;
    QStringList m_running;
    FakeJournalPtr m_journal;
};
