#pragma once

#include <QApplication>
#include <QtTest>

/**
 * A test main that runs on Qt's offscreen platform with the screens of a file in
 * tests/fixtures/screens, so that placement on a second monitor can be told from placement on
 * the primary one.
 */
#define VORLENT_TEST_MAIN_WITH_SCREENS(TestClass, screensFile)                                     \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM",                                                                 \
                "offscreen:configfile=" VORLENT_FIXTURES "/screens/" screensFile);                 \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
