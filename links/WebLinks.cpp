// SPDX-License-Identifier: MIT
#include "WebLinks.h"

#include <QDesktopServices>
#include <QUrl>

#ifndef TAVRELIN_MAKER_HOST
#error "TAVRELIN_MAKER_HOST is set by the build"
#endif

namespace tavrelin {

QString webHost(WebSite site)
{
    switch (site) {
    case WebSite::Maker:
        return QStringLiteral(TAVRELIN_MAKER_HOST);
    case WebSite::Zeltaro:
        return QStringLiteral(TAVRELIN_ZELTARO_HOST);
    case WebSite::Pellavin:
        return QStringLiteral(TAVRELIN_PELLAVIN_HOST);
    }
    Q_UNREACHABLE();
}

QString linkBase(WebSite site)
{
    return QStringLiteral("http://") + webHost(site) + QStringLiteral("/?qq=");
}

QString linkAddress(WebSite site, QStringView softId, QStringView version)
{
    QString address = linkBase(site);
    address.append(softId).append(version);
    return address;
}

void openLink(const QString &address)
{
    // Strict parsing would refuse what tolerant parsing passes on; the address is ours, built
    // from fixed parts.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

} // namespace tavrelin
