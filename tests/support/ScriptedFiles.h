#pragma once
// Answers file choices from a script and records every request, so tests can
// assert on titles, filters and proposed names. Installs itself for its
// lifetime; a request beyond the script is cancelled (empty answer).

#include "core/platform/FileChooser.h"

#include <deque>
#include <vector>

class ScriptedFiles : public FileChooser
{
public:
    ScriptedFiles() { SetFileChooser(this); }
    ~ScriptedFiles() override { SetFileChooser(nullptr); }
    ScriptedFiles(const ScriptedFiles&) = delete;
    ScriptedFiles& operator=(const ScriptedFiles&) = delete;

    // The next request is answered with these paths (none: cancelled).
    void Answer(QStringList paths) { m_script.push_back(std::move(paths)); }
    void Answer(const QString& path) { m_script.push_back(path.isEmpty() ? QStringList() : QStringList{path}); }

    const std::vector<FileRequest>& Requests() const { return m_requests; }

    QString OpenFile(const FileRequest& request) override { return First(Next(request)); }
    QStringList OpenFiles(const FileRequest& request) override { return Next(request); }
    QString SaveFile(const FileRequest& request) override { return First(Next(request)); }

private:
    QStringList Next(const FileRequest& request)
    {
        m_requests.push_back(request);
        if (m_script.empty())
            return {};
        QStringList answer = m_script.front();
        m_script.pop_front();
        return answer;
    }
    static QString First(const QStringList& paths) { return paths.isEmpty() ? QString() : paths.first(); }

    std::deque<QStringList> m_script;
    std::vector<FileRequest> m_requests;
};
