// A platform plugin that another user plants in platforms/ beside the program, or in a folder of
// their own that a planted qt.conf names: Qt would load it for a platform that the machine has no
// plugin of (Wayland, asked for first on a Wayland desktop), and for any where it is the only one.
#include <QObject>
#include <QtPlugin>

#include "planted_mark.h"

class PlantedPlatform : public QObject {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                        "planted_platform.json")
};

#include "planted_platform.moc"
