// A plugin for PNG images that another user plants in imageformats/ beside the program: Qt would
// load it for the window's icon, before its own reader of PNG images.
#include <QObject>
#include <QtPlugin>

#include "planted_mark.h"

class PlantedImageFormat : public QObject {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE
                        "planted_image_format.json")
};

#include "planted_image_format.moc"
