#pragma once
// A PostgreSQL cluster of the test's own: initdb and pg_ctl from the Debian server package, a data
// folder and a Unix socket in a temporary folder, no TCP port at all, stopped when the test
// program ends. The server refuses to run as root, so as root it runs as the postgres user
// (runuser), and the temporary folder is handed to that user. Each test asks for a fresh database.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace booktest {

inline const QString kPostgresBin = QStringLiteral("/usr/lib/postgresql/15/bin");

class PostgresCluster {
public:
    // The one cluster of the test program, started on first use; nullptr with why() set when it
    // cannot run here.
    static PostgresCluster* shared()
    {
        std::unique_ptr<PostgresCluster>& cluster = instance();
        if (!cluster) {
            cluster.reset(new PostgresCluster);
            cluster->start();
        }
        return cluster->running_ ? cluster.get() : nullptr;
    }
    static QString why() { return whyNot(); }
    // Stops the cluster, if one was started; the test program's main calls it before it ends.
    static void shutDown() { instance().reset(); }

    ~PostgresCluster() { stop(); }

    // A new empty database and the book location that names it.
    QString freshBook()
    {
        const QString name = QStringLiteral("book_%1").arg(++databases_);
        {
            QSqlDatabase admin = connect(QStringLiteral("postgres"));
            QSqlQuery query(admin);
            // A database name cannot be bound; this one is the test's own counter.
            if (!query.exec(QStringLiteral("CREATE DATABASE %1").arg(name)))
                qFatal("CREATE DATABASE failed: %s", qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cluster-admin"));
        return urlOf(name);
    }

    QString urlOf(const QString& database) const
    {
        return QStringLiteral("postgresql://postgres@localhost:%1/%2?host=%3")
            .arg(port_)
            .arg(database, socketFolder());
    }

    // A connection of the test's own, beside the book's, to look at what the book stored.
    QSqlDatabase connect(const QString& database,
                         const QString& name = QStringLiteral("cluster-admin"))
    {
        QSqlDatabase db = QSqlDatabase::contains(name)
                              ? QSqlDatabase::database(name, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(socketFolder());
        db.setPort(port_);
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(database);
        if (!db.open())
            qFatal("cannot reach the test cluster: %s", qPrintable(db.lastError().text()));
        return db;
    }

private:
    PostgresCluster() = default;

    static std::unique_ptr<PostgresCluster>& instance()
    {
        static std::unique_ptr<PostgresCluster> cluster;
        return cluster;
    }

    static QString& whyNot()
    {
        static QString text;
        return text;
    }

    QString socketFolder() const { return folder_.filePath(QStringLiteral("socket")); }
    QString dataFolder() const { return folder_.filePath(QStringLiteral("data")); }

    // Runs a server program as the user the server accepts.
    bool runServerTool(const QString& tool, const QStringList& arguments, QString* output = nullptr)
    {
        QProcess process;
        const QString program = kPostgresBin + u'/' + tool;
        if (asRoot_)
            process.start(QStringLiteral("runuser"),
                          QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                      QStringLiteral("--"), program}
                              + arguments);
        else
            process.start(program, arguments);
        process.waitForFinished(120000);
        const QString text = QString::fromLocal8Bit(process.readAllStandardOutput()
                                                    + process.readAllStandardError());
        if (output)
            *output = text;
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    void start()
    {
        if (!QFileInfo::exists(kPostgresBin + QStringLiteral("/initdb"))) {
            whyNot() =
                QStringLiteral("no PostgreSQL server in %1 (install postgresql)").arg(kPostgresBin);
            return;
        }
        asRoot_ = ::geteuid() == 0;
        if (asRoot_) {
            const passwd* postgres = ::getpwnam("postgres");
            if (!postgres) {
                whyNot() = QStringLiteral(
                    "running as root and there is no postgres user to run "
                    "the server as");
                return;
            }
            if (::chown(QFile::encodeName(folder_.path()).constData(), postgres->pw_uid,
                        postgres->pw_gid)
                != 0) {
                whyNot() =
                    QStringLiteral("cannot hand %1 to the postgres user").arg(folder_.path());
                return;
            }
        }
        ::chmod(QFile::encodeName(folder_.path()).constData(), 0700);
        // The port only names the socket file inside the private folder; no TCP is opened.
        port_ = 20000 + static_cast<int>(::getpid() % 20000);
        QString output;
        if (!runAs({QStringLiteral("mkdir"), socketFolder()})
            || !runServerTool(QStringLiteral("initdb"),
                              {QStringLiteral("-D"), dataFolder(), QStringLiteral("-U"),
                               QStringLiteral("postgres"), QStringLiteral("--auth=trust"),
                               QStringLiteral("--encoding=UTF8"),
                               QStringLiteral("--locale=C.UTF-8")},
                              &output)) {
            whyNot() = QStringLiteral("initdb failed: ") + output;
            return;
        }
        const QString options = QStringLiteral("-k %1 -p %2 -c listen_addresses= -c fsync=off")
                                    .arg(socketFolder())
                                    .arg(port_);
        if (!runServerTool(QStringLiteral("pg_ctl"),
                           {QStringLiteral("-D"), dataFolder(), QStringLiteral("-l"),
                            folder_.filePath(QStringLiteral("server.log")), QStringLiteral("-o"),
                            options, QStringLiteral("-w"), QStringLiteral("start")},
                           &output)) {
            whyNot() = QStringLiteral("pg_ctl start failed: ") + output;
            return;
        }
        running_ = true;
    }

    bool runAs(const QStringList& command)
    {
        QProcess process;
        if (asRoot_)
            process.start(
                QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")}
                    + command);
        else
            process.start(command.front(), command.mid(1));
        process.waitForFinished(30000);
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    void stop()
    {
        if (!running_)
            return;
        for (const QString& name : QSqlDatabase::connectionNames()) {
            if (name.startsWith(QLatin1String("cluster-")))
                QSqlDatabase::removeDatabase(name);
        }
        runServerTool(QStringLiteral("pg_ctl"),
                      {QStringLiteral("-D"), dataFolder(), QStringLiteral("-m"),
                       QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
        running_ = false;
    }

    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/pitwise-pg-XXXXXX")};
    bool asRoot_ = false;
    bool running_ = false;
    int port_ = 0;
    int databases_ = 0;
};

}  // namespace booktest
