#include "platform/pictures.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace vb {

namespace {

QImage ReadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// The pictures being read ahead, by path, and the thread that reads them. The thread is
// joined when the last of them is dropped, or at the end of the program.
class ReadAhead {
public:
    ~ReadAhead() { forget(); }

    void start(const QStringList& paths)
    {
        forget();
        std::vector<std::promise<QImage>> promises(size_t(paths.size()));
        {
            const std::lock_guard<std::mutex> guard(m_mutex);
            for (int i = 0; i < paths.size(); ++i)
                m_pending.insert(paths[i], promises[size_t(i)].get_future().share());
        }
        m_thread = std::thread([paths, promises = std::move(promises)]() mutable {
            for (int i = 0; i < paths.size(); ++i)
                promises[size_t(i)].set_value(ReadPicture(paths[i]));
        });
    }

    // The picture read ahead for this path, taken out; false when there is none.
    bool take(const QString& path, QImage& image)
    {
        std::shared_future<QImage> pending;
        {
            const std::lock_guard<std::mutex> guard(m_mutex);
            const auto it = m_pending.find(path);
            if (it == m_pending.end())
                return false;
            pending = it.value();
            m_pending.erase(it);
        }
        image = pending.get();
        return true;
    }

    void forget()
    {
        if (m_thread.joinable())
            m_thread.join();
        const std::lock_guard<std::mutex> guard(m_mutex);
        m_pending.clear();
    }

private:
    std::mutex m_mutex;
    QHash<QString, std::shared_future<QImage>> m_pending;
    std::thread m_thread;
};

ReadAhead& readAhead()
{
    static ReadAhead instance;
    return instance;
}

} // namespace

QPixmap LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    QImage image;
    if (!readAhead().take(path, image))
        image = ReadPicture(path);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

void ReadPicturesAhead(const QStringList& paths) { readAhead().start(paths); }

void ForgetPicturesReadAhead() { readAhead().forget(); }

void PaintPicture(QPainter& painter, const QRect& target, const QPixmap& picture)
{
    if (!picture.isNull())
        painter.drawPixmap(target, picture);
}

} // namespace vb
