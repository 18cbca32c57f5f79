/*
 * Finds the executable name and elevation of the process behind a window. Describe turns the
 * window into a process id, and DescribeProcess opens that process and lets AskProcess answer from
 * the remembered entries or by fresh queries. When the name is the frame host's, the same lookup
 * runs again on a child window's process. The remembered list and the caller's own integrity level
 * are kept between calls.
 */
#include "engine/core/application_names.h"

#include "engine/core/cp932_text.h"

#include <algorithm>

const char FrameHostExeName[] = "ApplicationFrameHost.exe";

ApplicationNames::ApplicationNames(ProcessQueries& queries) : Queries(queries) {}

bool ApplicationNames::ExeName(WindowHandle window, std::string* name)
{
    ApplicationFacts facts;
    if (!Describe(window, &facts)) return false;
    *name = facts.ExeName;
    return true;
}

bool ApplicationNames::Describe(WindowHandle window, ApplicationFacts* facts)
{
    uint32_t processId = Queries.WindowProcess(window);
    if (processId == 0) return false;
    ApplicationFacts found;
    if (!DescribeProcess(processId, &found)) return false;
    if (EqualsNoCase(found.ExeName.c_str(), FrameHostExeName)) {
        // The application itself owns the frame's content, a child window;
        // a frame without one (the application suspended) keeps the host's name.
        std::vector<uint32_t> children;
        Queries.ChildWindowProcesses(window, &children);
        auto content = std::find_if(children.begin(), children.end(),
                                    [processId](uint32_t child) { return child != 0 && child != processId; });
        // Kept apart from found because a failed DescribeProcess may already have set Elevated;
        // the host's facts must survive that.
        ApplicationFacts application;
        if (content != children.end() && DescribeProcess(*content, &application)) found = application;
    }
    *facts = found;
    return true;
}

// A process that cannot be opened cannot have its token read either.
bool ApplicationNames::DescribeProcess(uint32_t processId, ApplicationFacts* facts)
{
    ProcessHandle process = Queries.OpenProcess(processId);
    if (process == nullptr) {
        facts->Elevated = true;
        return Queries.SnapshotExeName(processId, &facts->ExeName);
    }
    bool named = AskProcess(processId, process, facts);
    Queries.CloseProcess(process);
    return named;
}

bool ApplicationNames::AskProcess(uint32_t processId, ProcessHandle process, ApplicationFacts* facts)
{
    uint64_t created = 0;
    bool timed = Queries.CreationTime(process, &created);
    // Process ids are reused, so an entry counts only if the creation time matches too.
    const KnownProcess* known = timed ? Known(processId, created) : nullptr;
    if (known != nullptr) {
        *facts = known->Facts;
        return true;
    }
    std::string path;
    // A path with an empty file part counts as no name and falls through to the snapshot.
    bool named = Queries.ImagePath(process, &path) && *FileNamePart(path.c_str()) != 0;
    if (named) {
        facts->ExeName = FileNamePart(path.c_str());
    } else {
        named = Queries.SnapshotExeName(processId, &facts->ExeName);
    }
    if (!named) return false;
    facts->Elevated = RunsAboveCaller(process);
    // Without a creation time a later process under this id could not be told apart, so nothing is
    // stored.
    if (timed) Remember(processId, created, *facts);
    return true;
}

bool ApplicationNames::RunsAboveCaller(ProcessHandle process)
{
    // Zero means not asked yet. The fallback is stored as well, so a failed query is not repeated.
    if (OwnLevel == 0 && !Queries.OwnIntegrityLevel(&OwnLevel)) OwnLevel = MediumIntegrity;
    uint32_t level = 0;
    // With an own level of 0x2000, a process at 0x2000 gives false and one at 0x3000 gives true.
    return !Queries.IntegrityLevel(process, &level) || level > OwnLevel;
}

const ApplicationNames::KnownProcess* ApplicationNames::Known(uint32_t processId, uint64_t created) const
{
    for (const KnownProcess& known : Remembered) {
        // The pointer leads into the vector and holds only until Remember next changes it;
        // AskProcess copies the facts at once.
        if (known.Id == processId && known.Created == created) return &known;
    }
    return nullptr;
}

// A later process under the same id takes the earlier one's place.
void ApplicationNames::Remember(uint32_t processId, uint64_t created, const ApplicationFacts& facts)
{
    Remembered.erase(std::remove_if(Remembered.begin(), Remembered.end(),
                                    [processId](const KnownProcess& known) { return known.Id == processId; }),
                     Remembered.end());
    // The same id was removed first, so replacing an entry in a full list of 64 leaves 63 and
    // pushes no other out.
    if (Remembered.size() >= RememberedProcesses) Remembered.erase(Remembered.begin());
    Remembered.push_back(KnownProcess{processId, created, facts});
}
