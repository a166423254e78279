// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace tavrelin {

// The web sites the window links to. Their hosts are fixed when the program is built
// (CMake cache variables TAVRELIN_MAKER_HOST, TAVRELIN_ZELTARO_HOST, TAVRELIN_PELLAVIN_HOST).
enum class WebSite { Maker, Zeltaro, Pellavin };

// The site's host name, without scheme: "orvessa.example" unless the build says otherwise.
QString webHost(WebSite site);

// "http://<host>/?qq=": the start of every address up to the query value.
QString linkBase(WebSite site);

// The link base followed directly by the product identifier and the version text, as they are:
// nothing is escaped or separated.
QString linkAddress(WebSite site, QStringView softId, QStringView version);

// Hands the address to the desktop's default handler and returns at once; whether a browser
// opened it is not reported.
void openLink(const QString &address);

} // namespace tavrelin
